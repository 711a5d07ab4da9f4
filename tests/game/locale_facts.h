#pragma once

#include "time_text.h"

#include <map>
#include <string>

// What Qt 6.4 says of the locales that the tests try; a browser's facts of
// them pass the same rows.
inline const std::map<std::string, TimeFacts> localeFacts{
    {"it_IT", {"HH:mm:ss t", "HH:mm", "dd/MM/yy", "AM", "PM", "am", "pm", U'\x30'}},
    {"en_US", {"h:mm:ss AP t", "h:mm AP", "M/d/yy", "AM", "PM", "am", "pm", U'\x30'}},
    {"es_ES", {"H:mm:ss (t)", "H:mm", "d/M/yy", "A.\u00a0M.", "P.\u00a0M.", "a.\u00a0m.", "p.\u00a0m.", U'\x30'}},
    {"ko_KR", {"AP h\uc2dc m\ubd84 s\ucd08 t", "AP h:mm", "yy. M. d.", "\uc624\uc804", "\uc624\ud6c4", "\uc624\uc804", "\uc624\ud6c4", U'\x30'}},
    {"fa_IR", {"H:mm:ss (t)", "H:mm", "yyyy/M/d", "\u0642\u0628\u0644\u200c\u0627\u0632\u0638\u0647\u0631", "\u0628\u0639\u062f\u0627\u0632\u0638\u0647\u0631", "\u0642\u0628\u0644\u200c\u0627\u0632\u0638\u0647\u0631", "\u0628\u0639\u062f\u0627\u0632\u0638\u0647\u0631", U'\x6f0'}},
    {"de_DE", {"HH:mm:ss t", "HH:mm", "dd.MM.yy", "AM", "PM", "am", "pm", U'\x30'}},
    {"ar_EG", {"h:mm:ss AP t", "h:mm AP", "d\u200f/M\u200f/yyyy", "\u0635", "\u0645", "\u0635", "\u0645", U'\x660'}},
    {"fi_FI", {"H.mm.ss t", "H.mm", "d.M.yyyy", "AP.", "IP.", "ap.", "ip.", U'\x30'}},
    {"ja_JP", {"H\u6642mm\u5206ss\u79d2 t", "H:mm", "yyyy/MM/dd", "\u5348\u524d", "\u5348\u5f8c", "\u5348\u524d", "\u5348\u5f8c", U'\x30'}},
    {"C", {"HH:mm:ss t", "HH:mm:ss", "d MMM yyyy", "AM", "PM", "am", "pm", U'\x30'}},
};
