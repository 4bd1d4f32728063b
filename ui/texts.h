#pragma once
// Every text the player reads, in one place, exactly as the game writes it
// (half-width katakana included). UTF-8.

#include "core/tooltip.h"

namespace vh::text {

inline constexpr const char* CAPTION = "Vornhaze";
inline constexpr const char* ABOUT_CAPTION = "ﾊﾞｰｼﾞｮﾝ情報";

// Menu captions; the letter after & is the access key.
inline constexpr const char* MENU_GAME = "ｹﾞｰﾑ(&G)";
inline constexpr const char* MENU_START = "ｽﾀｰﾄ(&S)";
inline constexpr const char* MENU_PAUSEG = "ﾎﾟｰｽﾞ(&P)";
inline constexpr const char* MENU_STOPG = "ｹﾞｰﾑ中止(&Q)";
inline constexpr const char* MENU_QUIT = "Vornhaze の終了(&X)";
inline constexpr const char* MENU_OPTION = "ｵﾌﾟｼｮﾝ(&O)";
inline constexpr const char* MENU_SE = "効果音(&S)";
inline constexpr const char* MENU_VERSION = "ﾊﾞｰｼﾞｮﾝ情報(&A)";
inline constexpr const char* MENU_ZOOM = "ｽﾞｰﾑ(&Z)";
// The zoom's factors, 1 to 4 times.
inline constexpr const char* MENU_ZOOM_FACTORS[] = {"1倍(&1)", "2倍(&2)", "3倍(&3)", "4倍(&4)"};

// Tooltips.
inline constexpr const char* TIP_THIS_SCORE = "今回のｽｺｱ";
inline constexpr const char* TIP_HIGH_SCORE = "ﾊｲｽｺｱ";
inline constexpr const char* TIP_THIS_PIECES = "今回の消去ﾊﾟﾈﾙ(TOTAL/MAX)";
inline constexpr const char* TIP_HIGH_PIECES = "ﾊｲｽｺｱの消去ﾊﾟﾈﾙ(TOTAL/MAX)";
inline constexpr const char* TIP_QUIT = "Vornhaze の終了";
inline constexpr const char* TIP_STOP = "ｹﾞｰﾑ中止";
inline constexpr const char* TIP_PAUSE_OFF = "ﾎﾟｰｽﾞ(無効)";
inline constexpr const char* TIP_PAUSE = "ﾎﾟｰｽﾞ";
inline constexpr const char* TIP_RESUME = "ﾎﾟｰｽﾞ解除";
inline constexpr const char* TIP_START = "ｽﾀｰﾄ";
inline constexpr const char* TIP_PLAYING = "ﾌﾟﾚｲ中";

// The text of a tooltip the game chose.
constexpr const char* tip(Tip t) {
    switch (t) {
        case Tip::ThisScore: return TIP_THIS_SCORE;
        case Tip::HighScore: return TIP_HIGH_SCORE;
        case Tip::ThisPieces: return TIP_THIS_PIECES;
        case Tip::HighPieces: return TIP_HIGH_PIECES;
        case Tip::Quit: return TIP_QUIT;
        case Tip::Stop: return TIP_STOP;
        case Tip::PauseOff: return TIP_PAUSE_OFF;
        case Tip::Pause: return TIP_PAUSE;
        case Tip::Resume: return TIP_RESUME;
        case Tip::Start: return TIP_START;
        case Tip::Playing: return TIP_PLAYING;
        case Tip::None: break;
    }
    return "";
}

}  // namespace vh::text
