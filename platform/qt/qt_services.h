#pragma once

#include "services.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QDialog;
class QTranslator;

// Loads the toolkit's own translations (Yes, No, Cancel) for the locale into
// the given translator and installs it; false when there are none.
bool installToolkitTranslations(QTranslator &translator, const QLocale &locale);

class QtBoxes final : public Boxes
{
public:
    // Every box opens over this window, centred on it, even when another
    // box has just closed or the window is not the active one.
    void setOwner(QWidget *window) { m_owner = window; }

    void message(const std::string &text, BoxStyle style, const std::string &title, Pressed then = {}) override;
    void input(const std::string &prompt, const std::string &title, const std::string &defaultText,
               Typed then) override;

private:
    QWidget *owner() const;
    // Shows the box, modal; once answered it goes, and `answered` has its result.
    void open(QDialog *box, std::function<void(int)> answered);
    void closed();
    QPointer<QWidget> m_owner;
};

// The desktop's sound theme.
class SoundTheme
{
public:
    virtual ~SoundTheme() = default;
    // Starts the theme's sound for a freedesktop event id; false when no
    // sound can be played (no theme, no sound server).
    virtual bool play(const char *eventId, const QString &description) = 0;
};

// Where the desktop has no sound theme.
class NoSoundTheme final : public SoundTheme
{
public:
    bool play(const char *, const QString &) override { return false; }
};

class QtSystem final : public System
{
public:
    using Bell = void (*)();
    using End = void (*)();
    // Leaves the event loop: main returns without running another handler.
    static void leaveEventLoop();
    QtSystem(SoundTheme &theme, Bell bell, End end = &leaveEventLoop) : m_theme(theme), m_bell(bell), m_end(end) {}
    // The end of the game: the theme's alarm, else the bell.
    void beep() override;
    void quit() override;
    void after(int ms, std::function<void()> then) override;
    void holdInput(bool held) override;

private:
    std::unique_ptr<QObject> m_hold;
    SoundTheme &m_theme;
    Bell m_bell;
    End m_end;
};

class QtClock final : public Clock
{
public:
    QtClock() { m_steady.start(); }
    DateTime now() const override;
    std::int64_t steadyMs() const override { return m_steady.elapsed(); }

private:
    QElapsedTimer m_steady;
};

