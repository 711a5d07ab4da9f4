#pragma once

#include <optional>
#include <span>
#include <string_view>

// The window as designed: its controls in creation order with the values
// they have at every load. Positions and sizes in twips.

enum class Kind { Timer, PictureBox, TextBox, Button, Label, Image };

struct Rgb
{
    int red, green, blue;
};

struct FontSpec
{
    const char *family;
    double points;
    bool bold = false;
    bool italic = false;
};

struct ControlSpec
{
    const char *name;
    Kind kind;
    const char *text = "";
    int left = 0, top = 0, width = 0, height = 0;
    std::optional<FontSpec> font = {};
    std::optional<Rgb> foreColour = {};
    std::optional<Rgb> backColour = {};
    bool transparent = false;
    bool border = false;
    bool centred = false;
    bool autoSize = false;
    bool enabled = true;
    bool handPointer = false;   // the pointer over a control meant to be pressed
    int tabIndex = -1;          // -1: not in the tab order
    int maxLength = 0;
    int interval = 0;           // milliseconds, for a timer
    const char *toolTip = "";
    const char *accessibleName = "";
    const char *accessibleDescription = "";   // spoken instead of the tool tip
    const char *picture = "";           // resource path
    const char *pressedPicture = "";
    const char *disabledPicture = "";
};

struct MenuSpec
{
    const char *name;
    const char *caption;
    const char *parent;   // "" for the menu bar
};

struct WindowSpec
{
    const char *caption;
    int clientWidth, clientHeight;   // twips
    const char *icon;
    const char *pointer;
};

namespace Design {
// The design's words: the window's and its boxes' (UTF-8).
namespace Words {
inline constexpr char dedication[] = "Giocare con i numeri relativi, per la classe IIIA del Borvano";
inline constexpr char credits[] =
    "Giocare con i numeri relativi: un esercizio per imparare a sommare i numeri interi con il "
    "segno, scritto per gli alunni della classe IIIA del Borvano della Scuola media statale. "
    "Programma libero, senza pubblicità e senza raccolta di dati.";
inline constexpr char creditsTitle[] = "Scuola media statale";
inline constexpr char right[] = "Esatto, è incredibile!!!";
inline constexpr char wrong[] = "Sbagliato!! ";   // then the right sum
inline constexpr char newGame[] = "INIZIAMO UNA NUOVA GARA  ?";
inline constexpr char newGameTitle[] = "INIZIARE NUOVA GARA";
inline constexpr char endTimePrompt[] = "Immettere l'orario di fine  gioco";
inline constexpr char endTimeTitle[] = "Il gioco termina alle ore";
inline constexpr char invalidTime[] = "L'orario immesso non è valido.";
inline constexpr char invalidTimeTitle[] = "Orario di esempio  14.22";
inline constexpr char endReached[] = "Gioco fino alle ";   // then the time
inline constexpr char endTitle[] = "Fine";
}

extern const WindowSpec window;
// The row of the control of that name; nothing for a name not in the design.
const ControlSpec *control(std::string_view name);
std::span<const ControlSpec> controls();
std::span<const MenuSpec> menu();
// Controls raised above later ones: the click area below the stopwatch
// must win over the verdict line, and the stopwatch over the click area.
std::span<const char *const> raised();

constexpr int twipsPerPixel = 15;
constexpr int pixels(int twips)
{
    return twips / twipsPerPixel;
}
}
