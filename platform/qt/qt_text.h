#pragma once

#include <QString>
#include <string>
#include <string_view>

// The game's texts are UTF-8; the toolkit's are QString. Converted here, at the edge.
inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string fromQt(const QString &text)
{
    return text.toStdString();
}
