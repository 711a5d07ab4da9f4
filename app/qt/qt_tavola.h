#pragma once

#include "form_builder.h"
#include "view.h"

#include <QMainWindow>
#include <map>

class Tavola;

// The game's window in Qt Widgets: the controls built from the design, each
// of their events handed to the game's handler. It keeps no rule of the game.
class QtTavola final : public QMainWindow, public TavolaView
{
    Q_OBJECT
public:
    explicit QtTavola(QWidget *parent = nullptr);
    // The game whose handlers the events run; set before the window is loaded.
    void setGame(Tavola &game) { m_game = &game; }

    const Controls &controls() const { return m_c; }

    // Enough for the window's pictures and the style's frames; the default
    // (10 MiB) fills up slowly because the background changes with every problem.
    static constexpr int pixmapCacheKiB = 1024;

    // TavolaView
    void load() override;
    void unload() override;
    void show() override { QMainWindow::show(); }
    void activate() override { activateWindow(); }
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string &text) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setFocus(std::string_view control) override;
    std::string focus() const override;
    void setBackColour(Colour colour) override;
    std::string title() const override;
    void setTitle(const std::string &title) override;
    bool minimized() const override;
    void setSpokenName(std::string_view control, const std::string &name) override;
    void setSpokenWords(std::string_view control, const std::string &words) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *control(std::string_view name) const;

    Tavola *m_game = nullptr;
    Controls m_c;
    std::map<std::string, QWidget *, std::less<>> m_byName;
};
