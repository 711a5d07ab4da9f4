#pragma once

#include "time_text.h"

#include <QLocale>

// What the locale says of times, as Qt knows it; the game reads and writes
// times from these.
TimeFacts timeFacts(const QLocale &locale = QLocale::system());
