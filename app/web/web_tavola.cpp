/*
 * Builds the game window as a web page and carries the game's calls to it. load turns the design
 * table into one tree of Element values, written as JSON and built by the page's script in a
 * single nrBuild call. Every handler a control needs is registered with Page::listen and its id
 * written into the element's data attributes; these ids, kept in m_listening, are forgotten again
 * by unload. The TavolaView calls forward names and text to the script as pointer and byte count,
 * and those that read a value collect it through Page::received after the call.
 */
#include "web_tavola.h"

#include "design.h"
#include "numbers.h"
#include "page_calls.h"
#include "spoken.h"
#include "tavola.h"

#include <cstdio>

// In window.js.
extern "C" {
void nrBuild(const char *json, int bytes);
void nrUnbuild();
void nrTimer(int id, int ms);
void nrShow();
void nrGetText(const char *name, int bytes);
void nrSetText(const char *name, int nameBytes, const char *text, int textBytes);
void nrSetEnabled(const char *name, int bytes, int enabled);
void nrSetFocus(const char *name, int bytes);
void nrGetFocus();
void nrSetBack(int red, int green, int blue);
void nrGetTitle();
void nrSetTitle(const char *title, int bytes);
int nrHidden();
void nrSetSpoken(const char *name, int nameBytes, const char *text, int textBytes, int words);
void nrWatchPage(int shown);
}

namespace {
// The page's faces: the design's, cut down and renamed.
const char *face(const char *designFamily)
{
    // Any family other than the serif one falls back to the sans face.
    return std::string_view(designFamily) == "Times New Roman" ? "Relativi Serif" : "Relativi Sans";
}

// A line as tall as the face's ascent and descent, as the desktop sizes a label to its text.
double lineHeight(const char *designFamily)
{
    return std::string_view(designFamily) == "Times New Roman" ? 1.1074 : 1.1172;
}

std::string px(int twips)
{
    // Design sizes are in twips; Design::pixels turns them into whole CSS pixels.
    return std::to_string(Design::pixels(twips)) + "px";
}

std::string rgb(Rgb c)
{
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

std::string json(std::string_view text)
{
    // Escapes only quote, backslash and bytes below 0x20, so the design's text stays valid inside
    // a JSON string; other bytes, including those of 0x80 and over, are copied unchanged.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// One element of the page: its tag, attributes, style, text and children,
// written as JSON for window.js to make.
struct Element
{
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::string style = {};
    std::string text = {};
    std::vector<Element> children = {};

    Element &set(std::string name, std::string value)
    {
        attributes.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    std::string toJson() const
    {
        // Keys always come in the same order: tag, style, text, attributes as an object, then
        // children, each child written the same way in turn.
        std::string out = "{\"tag\":" + json(tag) + ",\"style\":" + json(style) + ",\"text\":" + json(text)
                          + ",\"attributes\":{";
        for (std::size_t i = 0; i < attributes.size(); ++i)
            out += (i ? "," : "") + json(attributes[i].first) + ":" + json(attributes[i].second);
        out += "},\"children\":[";
        for (std::size_t i = 0; i < children.size(); ++i)
            out += (i ? "," : "") + children[i].toJson();
        return out + "]}";
    }
};

// "E&xit" as shown: the access key underlined.
Element caption(const std::string &text)
{
    Element span{"span", {}, {}, {}};
    const auto mark = text.find('&');
    // A missing '&', or one at the very end, leaves the text as it is, with no underline.
    if (mark == std::string::npos || mark + 1 >= text.size()) {
        span.text = text;
        return span;
    }
    // "E&xit" yields three spans: "E", an underlined "x", and "it"; the '&' itself is never shown.
    span.children.push_back({"span", {}, {}, text.substr(0, mark)});
    span.children.push_back({"u", {}, {}, text.substr(mark + 1, 1)});
    span.children.push_back({"span", {}, {}, text.substr(mark + 2)});
    return span;
}

std::string plain(const std::string &text)
{
    // The text as a screen reader should say it: "E&xit" becomes "Exit".
    std::string out;
    for (const char c : text) {
        if (c != '&')
            out += c;
    }
    return out;
}

std::string accessKey(const char *text)
{
    const std::string_view t(text);
    const auto mark = t.find('&');
    // The letter after the first '&', made lower case by setting bit 0x20 on an ASCII capital:
    // "E&xit" gives "x"; no '&', or '&' last, gives "".
    return mark == std::string_view::npos || mark + 1 >= t.size() ? std::string()
                                                                   : std::string(1, char(t[mark + 1] | 0x20));
}

// "smile.png" for ":/pictures/smile.ico": the page's pictures are PNG files,
// each also three times larger for dense screens.
Element picture(const char *resource)
{
    std::string name(resource);
    // With no '/' rfind gives npos, and npos + 1 is 0, so the whole name is kept; with no '.' the
    // second cut also keeps it all.
    name = name.substr(name.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    return Element{"img"}.set("src", name + ".png").set("srcset", name + ".png 1x, " + name + "-3x.png 3x");
}

std::string fontStyle(const std::optional<FontSpec> &designed)
{
    // A control without a font of its own gets this 8.25-point default.
    const FontSpec f = designed.value_or(FontSpec{"MS Sans Serif", 8.25});
    // Points at the desktop's 96 dots per inch.
    const int size = int(f.points * 96 / 72 + 0.5);
    char line[16];
    std::snprintf(line, sizeof line, "%.4f", lineHeight(f.family));
    // For example "font:bold 11px/1.1172 'Relativi Sans';": style, size, line height and face in
    // one shorthand.
    return std::string("font:") + (f.italic ? "italic " : "") + (f.bold ? "bold " : "") + std::to_string(size)
           + "px/" + line + " '" + face(f.family) + "';";
}

bool isPlaced(const ControlSpec &row)
{
    // A timer has no element on the page; load starts it through nrTimer instead.
    return row.kind != Kind::Timer;
}
}

std::string browserWords(std::string words)
{
    // "Ctrl+T" becomes "Alt+T": only the four letters "Ctrl" are replaced. The search then starts
    // again where the replacement was made, and the new text does not match there.
    for (auto at = words.find("Ctrl+T"); at != std::string::npos; at = words.find("Ctrl+T", at))
        words.replace(at, 4, "Alt");
    return words;
}

WebTavola::WebTavola()
{
    // The page hidden (another tab, the browser minimised) is the window minimised.
    nrWatchPage(Page::listen([this](int, const std::string &) {
        // Visibility changes are ignored until a load has registered its handlers. They are
        // ignored again once unload has cleared them. This listener is not in m_listening, so it
        // lasts as long as the window.
        if (m_game && !m_listening.empty())
            m_game->Form_Resize();
    }));
}

int WebTavola::on(void (Tavola::*handler)())
{
    // The id goes into m_listening so that unload forgets the handler together with its element.
    const int id = Page::listen([this, handler](int, const std::string &) { (m_game->*handler)(); });
    m_listening.push_back(id);
    return id;
}

void WebTavola::load()
{
    Element form{"div"};
    form.set("id", "Tavola").set("class", "modulo");
    form.style = "width:" + px(Design::window.clientWidth) + ";height:" + px(Design::window.clientHeight) + ";";

    std::multimap<int, Element> byTabIndex;
    int stack = 0;
    for (const ControlSpec &row : Design::controls()) {
        // Counted for every row, timers included, so the z-index of the placed controls follows
        // the design's row order.
        ++stack;
        if (!isPlaced(row)) {
            nrTimer(on(&Tavola::Timer1_Timer), row.interval);
            continue;
        }
        Element e{"div"};
        e.set("id", row.name);
        std::string style = "left:" + px(row.left) + ";top:" + px(row.top) + ";" + fontStyle(row.font);
        // Only a fixed-size control, or an auto-sized one with no text, gets a width and height;
        // an auto-sized one with text is left to size itself to its text.
        if (row.autoSize && !*row.text)
            style += "width:" + px(row.width) + ";height:" + px(row.height) + ";";
        else if (!row.autoSize)
            style += "width:" + px(row.width) + ";height:" + px(row.height) + ";";
        if (row.foreColour)
            style += "color:" + rgb(*row.foreColour) + ";";
        // A transparent control shows the window's colour through it even when the design gives it
        // one of its own.
        if (row.backColour && !row.transparent)
            style += "background:" + rgb(*row.backColour) + ";";
        if (row.border)
            style += "border:1px solid currentColor;";
        if (row.centred)
            style += "text-align:center;";
        if (row.handPointer)
            style += "cursor:pointer;";
        bool raised = false;
        for (const char *name : Design::raised())
            raised = raised || std::string_view(name) == row.name;
        // A raised control is stacked above every unraised one: the 100 is added to its row's
        // count.
        style += "z-index:" + std::to_string(raised ? 100 + stack : stack) + ";";

        const std::string tip = browserWords(row.toolTip);
        // The spoken words are the accessible description when there is one, otherwise the
        // tooltip, with the browser's shortcut names.
        const std::string words = browserWords(*row.accessibleDescription ? row.accessibleDescription : row.toolTip);
        if (!tip.empty())
            e.set("title", tip);
        // What the control says when met: the words kept beside it, out of sight.
        const std::string wordsId = std::string(row.name) + "-parole";
        // The hidden element that holds the words is added to the form separately, before every
        // control, so the id resolves wherever the control ends up.
        e.set("aria-describedby", wordsId);
        Element said{"div"};
        said.set("id", wordsId).set("hidden", "");
        said.text = words;

        switch (row.kind) {
        case Kind::Timer:
            break;
        case Kind::PictureBox:
            e.set("role", "img").set("aria-label", row.accessibleName).set("class", "riquadro");
            e.children.push_back(picture(row.picture).set("alt", ""));
            break;
        case Kind::TextBox:
            e.tag = "input";
            e.set("type", "text").set("aria-label", row.accessibleName).set("autocomplete", "off")
                .set("autocapitalize", "off").set("spellcheck", "false").set("enterkeyhint", "done")
                .set("data-lunghezza", std::to_string(row.maxLength)).set("value", row.text);
            // The page sends each typed key as a UTF-16 code; it is turned into its Windows-1252
            // code for the game, and the game's answer, whether the key goes no further, is sent
            // back.
            e.set("data-tasti", std::to_string(Page::listen([this](int code, const std::string &) {
                Page::reply(m_game->answerBoxKey(windows1252(char16_t(code))));
            })));
            // The id just written into data-tasti, the last attribute set, is read back so that
            // unload forgets it too.
            m_listening.push_back(std::stoi(e.attributes.back().second));
            break;
        case Kind::Button: {
            e.tag = "button";
            e.set("type", "button").set("class", *row.picture ? "pulsante grafico" : "pulsante");
            if (*row.accessibleName)
                e.set("aria-label", row.accessibleName);
            if (const std::string key = accessKey(row.text); !key.empty())
                e.set("data-tasto", key);
            if (!row.enabled)
                e.set("disabled", "");
            for (const auto &[picture, kind] : {std::pair{row.picture, "normale"}, {row.pressedPicture, "premuto"},
                                                {row.disabledPicture, "spento"}}) {
                // Only the pictures the design names are added, each marked with its state's class
                // for the page's styles to choose from.
                if (*picture)
                    e.children.push_back(::picture(picture).set("alt", "").set("class", kind));
            }
            // The caption comes after the pictures, so the picture is shown above the caption as
            // on the desktop.
            e.children.push_back(caption(row.text));
            break;
        }
        case Kind::Label: {
            e.set("class", row.autoSize ? "etichetta adatta" : "etichetta");
            // A label with a name is heard by its name ("Risposte esatte: 3"); its caption is for the eye.
            const bool named = *row.accessibleName;
            // The visible caption is hidden from screen readers when the label has a name, so it
            // is not read twice.
            Element shown{"span", {{"class", "testo"}}, {}, row.text};
            if (named) {
                shown.set("aria-hidden", "true");
                // An auto-sized label shows game state, so its spoken name includes the current
                // caption; a fixed label says its name alone.
                const std::string name = row.autoSize ? spokenCaption(row.accessibleName, row.text) : row.accessibleName;
                e.children.push_back({"span", {{"class", "nome"}}, {}, name});
                // Left empty for a fixed label.
                e.set("data-nome", row.autoSize ? row.accessibleName : "");
            }
            e.children.push_back(shown);
            break;
        }
        case Kind::Image: {
            Element image = picture(row.picture);
            e.tag = "img";
            // The element itself becomes the img, taking the picture's src and srcset without a
            // wrapper.
            e.attributes.insert(e.attributes.end(), image.attributes.begin(), image.attributes.end());
            e.set("alt", row.accessibleName);
            break;
        }
        }
        // Label8 is reached by click or key like a button, with the key t given in the same way
        // buttons get theirs from their captions.
        if (std::string_view(row.name) == "Label8") {
            // Clicked below the stopwatch, or its key: the end time's prompt.
            e.set("role", "button").set("aria-label", row.accessibleName).set("data-tasto", "t");
        }
        e.style = style;
        // The controls' handlers, by name: the window knows no rule of the game.
        const std::string_view name = row.name;
        // Only these three controls get click handlers; each id is registered through on, so
        // unload releases it.
        if (name == "cmdNext")
            e.set("data-clic", std::to_string(on(&Tavola::cmdNext_Click)));
        else if (name == "cmdExit")
            e.set("data-clic", std::to_string(on(&Tavola::cmdExit_Click)));
        else if (name == "Label8")
            e.set("data-clic", std::to_string(on(&Tavola::Label8_Click)));
        // Only a text box or button in the tab order reports leaving the focus; the game uses this
        // to stop saying a note spoken once.
        if (row.tabIndex >= 0 && (row.kind == Kind::TextBox || row.kind == Kind::Button)) {
            const int left = Page::listen([this, control = std::string(row.name)](int, const std::string &) {
                m_game->focusLeft(control);
            });
            m_listening.push_back(left);
            e.set("data-uscita", std::to_string(left));
        }
        form.children.push_back(said);
        // The page's order is the design's tab order: a screen reader reads it, the keyboard follows it.
        byTabIndex.emplace(row.tabIndex < 0 ? 1000 : row.tabIndex, std::move(e));
    }
    // A multimap keeps rows with equal keys in insertion order, and every row without a tab index,
    // keyed 1000, comes after the rest.
    for (auto &[index, e] : byTabIndex)
        form.children.push_back(std::move(e));

    // The menu bar: entries with entries of their own open a submenu, and are chosen by Enter too.
    Element bar{"div", {{"id", "menuBar"}, {"role", "menubar"}, {"aria-label", "Menu"}}};
    std::map<std::string, Element *> menus;
    std::vector<Element> top;
    // True when some menu row names this one as its parent.
    auto hasChildren = [](const char *name) {
        for (const MenuSpec &m : Design::menu()) {
            if (std::string_view(m.parent) == name)
                return true;
        }
        return false;
    };
    // Menus are made before their entries in the table: each entry finds its parent's list.
    std::vector<std::pair<const MenuSpec *, Element>> made;
    for (const MenuSpec &m : Design::menu()) {
        Element item{"div", {{"id", m.name}, {"role", "menuitem"}, {"tabindex", "-1"}}};
        item.children.push_back({"span", {}, {}, m.caption});
        if (std::string_view(m.name) == "copy")
            item.set("data-clic", std::to_string(on(&Tavola::copy_Click)));
        else if (std::string_view(m.name) == "Next")
            item.set("data-clic", std::to_string(on(&Tavola::Next_Click)));
        // An entry with children carries its submenu as the last child of its wrapper: a hidden
        // list named after the entry, which the nesting pass below fills.
        if (hasChildren(m.name)) {
            item.set("aria-haspopup", "menu").set("aria-expanded", "false");
            made.push_back({&m, Element{"div", {{"role", "none"}, {"class", "voce"}}, {}, {}, {item}}});
            made.back().second.children.push_back(
                {"div", {{"role", "menu"}, {"id", std::string(m.name) + "-menu"}, {"aria-label", plain(m.caption)},
                         {"hidden", ""}}});
        } else {
            made.push_back({&m, Element{"div", {{"role", "none"}, {"class", "voce"}}, {}, {}, {item}}});
        }
    }
    // Nested from the innermost: each entry goes into its parent's menu.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        // Top-level entries stay where they are, to be put on the bar afterwards.
        if (!*it->first->parent)
            continue;
        for (auto &[menu, parent] : made) {
            if (std::string_view(menu->name) == it->first->parent) {
                auto &list = parent.children.back().children;
                // Inserting at the front while walking backwards keeps the table's order within
                // each submenu. A grandchild is moved into its parent before that parent is itself
                // moved.
                list.insert(list.begin(), std::move(it->second));
                break;
            }
        }
    }
    // Nested entries were moved out and only top-level ones remain to be taken; the bar gets these
    // in table order.
    for (auto &[menu, e] : made) {
        if (!*menu->parent)
            bar.children.push_back(std::move(e));
    }

    Element window{"div", {{"id", "finestra"}}, {}, {}, {bar, form}};
    const std::string text = window.toJson();
    // The whole page is built in one call, with the menu bar before the form; the title is set
    // afterwards.
    nrBuild(text.data(), int(text.size()));
    setTitle(Design::window.caption);
}

void WebTavola::unload()
{
    // Every handler registered by load is forgotten and the list emptied, so the next load starts
    // with no stale ids.
    nrUnbuild();
    for (const int id : m_listening)
        Page::forget(id);
    m_listening.clear();
}

void WebTavola::show()
{
    nrShow();
}

// Nothing is done here; show alone puts the page's window on screen.
void WebTavola::activate()
{
}

std::string WebTavola::text(std::string_view control) const
{
    // The script is called by the control's name; the text it hands back is then collected through
    // Page::received.
    nrGetText(control.data(), int(control.size()));
    return Page::received();
}

void WebTavola::setText(std::string_view control, const std::string &text)
{
    // The same rule as load's: the spoken name of an auto-sized, named label is built from its
    // name and the new caption.
    nrSetText(control.data(), int(control.size()), text.data(), int(text.size()));
    // A label whose caption is game state is heard with its name.
    if (const ControlSpec *row = Design::control(control); row && row->kind == Kind::Label && row->autoSize
                                                          && *row->accessibleName)
        setSpokenName(control, spokenCaption(row->accessibleName, text));
}

void WebTavola::setEnabled(std::string_view control, bool enabled)
{
    nrSetEnabled(control.data(), int(control.size()), enabled);
}

void WebTavola::setFocus(std::string_view control)
{
    nrSetFocus(control.data(), int(control.size()));
}

std::string WebTavola::focus() const
{
    nrGetFocus();
    return Page::received();
}

void WebTavola::setBackColour(Colour colour)
{
    nrSetBack(redOf(colour), greenOf(colour), blueOf(colour));
}

std::string WebTavola::title() const
{
    nrGetTitle();
    return Page::received();
}

void WebTavola::setTitle(const std::string &title)
{
    nrSetTitle(title.data(), int(title.size()));
}

bool WebTavola::minimized() const
{
    // True while the page is hidden, as the constructor's listener takes it: another tab or the
    // browser minimised.
    return nrHidden();
}

void WebTavola::setSpokenName(std::string_view control, const std::string &name)
{
    // The last argument picks what is set: 0 for the spoken name, 1 for the words said on focus.
    nrSetSpoken(control.data(), int(control.size()), name.data(), int(name.size()), 0);
}

void WebTavola::setSpokenWords(std::string_view control, const std::string &words)
{
    // The game's words name its desktop shortcuts, so they get the browser's names here, as load
    // gave them to the design's words.
    const std::string said = browserWords(words);
    nrSetSpoken(control.data(), int(control.size()), said.data(), int(said.size()), 1);
}
