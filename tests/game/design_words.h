#pragma once

#include "services.h"

#include <string>

// The design's own words, as it quotes them (doubled blanks included): what
// the tests compare the game's window and boxes with.
namespace Words {
inline const std::string dedication = NR_WINDOW_TITLE;   // tests/kit/window-title
inline const std::string right = "Esatto, è incredibile!!!";
inline const std::string wrong = "Sbagliato!! ";   // then the right sum
inline const std::string newGame = "INIZIAMO UNA NUOVA GARA  ?";
inline const std::string newGameTitle = "INIZIARE NUOVA GARA";
inline constexpr BoxStyle newGameStyle = BoxStyle(292);
inline const std::string endTimePrompt = "Immettere l'orario di fine  gioco";
inline const std::string endTimeTitle = "Il gioco termina alle ore";
inline const std::string invalidTime = "L'orario immesso non è valido.";
inline const std::string invalidTimeTitle = "Orario di esempio  14.22";
inline const std::string endReached = "Gioco fino alle ";   // then the time
inline const std::string endTitle = "Fine";
inline const std::string creditsTitle = "Scuola media statale";
inline constexpr BoxStyle creditsStyle = BoxStyle(64);
}
