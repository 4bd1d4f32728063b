#pragma once
// Every text the player reads, in one place. The Japanese here is the game's
// own text, exactly as the game writes it (half-width katakana included),
// UTF-8; it is also the source text of the translation catalogues under
// translations/, which lupdate finds through QT_TRANSLATE_NOOP. shown() gives
// a text in the language chosen now.

#include <QCoreApplication>
#include <QString>

#include "core/tooltip.h"

namespace vh::text {

// The catalogues' context for every text of the game.
inline constexpr const char* CONTEXT = "Vornhaze";

inline constexpr const char* CAPTION = "Vornhaze";
//: The about box's window title.
inline constexpr const char* ABOUT_CAPTION = QT_TRANSLATE_NOOP("Vornhaze", "ﾊﾞｰｼﾞｮﾝ情報");

// Menu captions; the letter after & is the access key.
inline constexpr const char* MENU_GAME = QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑ(&G)");
inline constexpr const char* MENU_START = QT_TRANSLATE_NOOP("Vornhaze", "ｽﾀｰﾄ(&S)");
inline constexpr const char* MENU_PAUSEG = QT_TRANSLATE_NOOP("Vornhaze", "ﾎﾟｰｽﾞ(&P)");
inline constexpr const char* MENU_STOPG = QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑ中止(&Q)");
inline constexpr const char* MENU_QUIT = QT_TRANSLATE_NOOP("Vornhaze", "Vornhaze の終了(&X)");
inline constexpr const char* MENU_OPTION = QT_TRANSLATE_NOOP("Vornhaze", "ｵﾌﾟｼｮﾝ(&O)");
inline constexpr const char* MENU_SE = QT_TRANSLATE_NOOP("Vornhaze", "効果音(&S)");
//: The language submenu: a reader of either language must find it, whichever language is shown.
inline constexpr const char* MENU_LANGUAGE = QT_TRANSLATE_NOOP("Vornhaze", "言語/Language(&L)");
inline constexpr const char* MENU_VERSION = QT_TRANSLATE_NOOP("Vornhaze", "ﾊﾞｰｼﾞｮﾝ情報(&A)");
inline constexpr const char* MENU_ZOOM = QT_TRANSLATE_NOOP("Vornhaze", "ｽﾞｰﾑ(&Z)");
inline constexpr const char* MENU_FULL_SCREEN = QT_TRANSLATE_NOOP("Vornhaze", "全画面表示(&F)");
// The zoom's factors, 1 to 4 times.
inline constexpr const char* MENU_ZOOM_FACTORS[] = {
    QT_TRANSLATE_NOOP("Vornhaze", "1倍(&1)"), QT_TRANSLATE_NOOP("Vornhaze", "2倍(&2)"),
    QT_TRANSLATE_NOOP("Vornhaze", "3倍(&3)"), QT_TRANSLATE_NOOP("Vornhaze", "4倍(&4)")};

// The replay menu: what to watch, then the watching controls.
inline constexpr const char* MENU_REPLAY = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ(&R)");
//: Watch the game that holds the high score.
inline constexpr const char* MENU_REPLAY_RECORD = QT_TRANSLATE_NOOP("Vornhaze", "ﾊｲｽｺｱのｹﾞｰﾑ(&H)");
inline constexpr const char* MENU_REPLAY_LAST = QT_TRANSLATE_NOOP("Vornhaze", "前回のｹﾞｰﾑ(&L)");
inline constexpr const char* MENU_REPLAY_FILE = QT_TRANSLATE_NOOP("Vornhaze", "ﾌｧｲﾙを開く(&F)...");
inline constexpr const char* MENU_REPLAY_PAUSE = QT_TRANSLATE_NOOP("Vornhaze", "一時停止(&P)");
inline constexpr const char* MENU_REPLAY_NORMAL = QT_TRANSLATE_NOOP("Vornhaze", "通常速度(&1)");
inline constexpr const char* MENU_REPLAY_DOUBLE = QT_TRANSLATE_NOOP("Vornhaze", "2倍速(&2)");
inline constexpr const char* MENU_REPLAY_QUADRUPLE = QT_TRANSLATE_NOOP("Vornhaze", "4倍速(&4)");
//: While paused: on to the player's next key or click.
inline constexpr const char* MENU_REPLAY_STEP = QT_TRANSLATE_NOOP("Vornhaze", "次の操作へ(&N)");
inline constexpr const char* MENU_REPLAY_BACK = QT_TRANSLATE_NOOP("Vornhaze", "10秒戻る(&B)");
//: While paused: the replayed game becomes the player's own from this moment.
inline constexpr const char* MENU_REPLAY_PLAY_ON = QT_TRANSLATE_NOOP("Vornhaze", "ここから続ける(&C)");
inline constexpr const char* MENU_REPLAY_STOP = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ中止(&Q)");
// The file chooser and what it says of a file it cannot play.
inline constexpr const char* REPLAY_CHOOSER_TITLE = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲを開く");
//: The file chooser's filter; %1 is the pattern of replay files.
inline constexpr const char* REPLAY_CHOOSER_FILTER = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ (%1)");
//: %1 is the file, %2 why (one of the reasons below).
inline constexpr const char* REPLAY_UNREADABLE = QT_TRANSLATE_NOOP("Vornhaze", "このﾘﾌﾟﾚｲは読めません。%1: %2");
//: %1 is the file, %2 what differs (one of the reasons below).
inline constexpr const char* REPLAY_INCOMPATIBLE =
    QT_TRANSLATE_NOOP("Vornhaze", "このﾘﾌﾟﾚｲは別のﾊﾞｰｼﾞｮﾝで作られました。%1: %2");
// Why a replay cannot be watched.
inline constexpr const char* REASON_NO_SUCH_FILE = QT_TRANSLATE_NOOP("Vornhaze", "ﾌｧｲﾙがありません");
inline constexpr const char* REASON_NOT_PLAIN_FILE = QT_TRANSLATE_NOOP("Vornhaze", "普通のﾌｧｲﾙではありません");
//: %1 is the largest size of a replay, in megabytes.
inline constexpr const char* REASON_TOO_LARGE = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲには大きすぎます (%1 MB を超えています)");
inline constexpr const char* REASON_NO_PERMISSION = QT_TRANSLATE_NOOP("Vornhaze", "読む権限がありません");
//: %1 is the system's own words for the error.
inline constexpr const char* REASON_CANNOT_READ = QT_TRANSLATE_NOOP("Vornhaze", "読み込めません (%1)");
inline constexpr const char* REASON_EMPTY = QT_TRANSLATE_NOOP("Vornhaze", "空のﾌｧｲﾙです");
inline constexpr const char* REASON_NOT_REPLAY = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲのﾌｧｲﾙではありません");
//: %1 is the format the file names.
inline constexpr const char* REASON_OTHER_FORMAT = QT_TRANSLATE_NOOP("Vornhaze", "形式 \"%1\" のﾘﾌﾟﾚｲは読めません");
//: %1 is the name of the rules the replay was played by.
inline constexpr const char* REASON_OTHER_RULES =
    QT_TRANSLATE_NOOP("Vornhaze", "このｹﾞｰﾑの知らないﾙｰﾙ \"%1\" で遊ばれています");
//: %1 is a line of the file.
inline constexpr const char* REASON_NOT_WHOLE = QT_TRANSLATE_NOOP("Vornhaze", "%1 行目から先が欠けているか壊れています");
//: %1 is a line of the file.
inline constexpr const char* REASON_TOO_MANY_EVENTS =
    QT_TRANSLATE_NOOP("Vornhaze", "ﾌｧｲﾙの大きさに合わない数の操作が書かれています (%1 行目)");
//: %1 is a line of the file.
inline constexpr const char* REASON_EVENTS_END_EARLY = QT_TRANSLATE_NOOP("Vornhaze", "操作の記録が %1 行目で途切れています");
inline constexpr const char* REASON_NO_EVENTS = QT_TRANSLATE_NOOP("Vornhaze", "操作の記録がありません");
//: %1 is a line of the file.
inline constexpr const char* REASON_TEXT_AFTER_END = QT_TRANSLATE_NOOP("Vornhaze", "終わりのあと、%1 行目にまだ文字があります");

//: The name of this catalogue's language, written in that language, as the language submenu lists it.
inline constexpr const char* LANGUAGE_NAME = QT_TRANSLATE_NOOP("Vornhaze", "日本語");

// Tooltips.
inline constexpr const char* TIP_THIS_SCORE = QT_TRANSLATE_NOOP("Vornhaze", "今回のｽｺｱ");
inline constexpr const char* TIP_HIGH_SCORE = QT_TRANSLATE_NOOP("Vornhaze", "ﾊｲｽｺｱ");
inline constexpr const char* TIP_THIS_PIECES = QT_TRANSLATE_NOOP("Vornhaze", "今回の消去ﾊﾟﾈﾙ(TOTAL/MAX)");
inline constexpr const char* TIP_HIGH_PIECES = QT_TRANSLATE_NOOP("Vornhaze", "ﾊｲｽｺｱの消去ﾊﾟﾈﾙ(TOTAL/MAX)");
inline constexpr const char* TIP_QUIT = QT_TRANSLATE_NOOP("Vornhaze", "Vornhaze の終了");
inline constexpr const char* TIP_STOP = QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑ中止");
//: The pause button while no game runs.
inline constexpr const char* TIP_PAUSE_OFF = QT_TRANSLATE_NOOP("Vornhaze", "ﾎﾟｰｽﾞ(無効)");
inline constexpr const char* TIP_PAUSE = QT_TRANSLATE_NOOP("Vornhaze", "ﾎﾟｰｽﾞ");
inline constexpr const char* TIP_RESUME = QT_TRANSLATE_NOOP("Vornhaze", "ﾎﾟｰｽﾞ解除");
inline constexpr const char* TIP_START = QT_TRANSLATE_NOOP("Vornhaze", "ｽﾀｰﾄ");
//: The start button while a game runs.
inline constexpr const char* TIP_PLAYING = QT_TRANSLATE_NOOP("Vornhaze", "ﾌﾟﾚｲ中");

// While a replay is watched: the window's title, and the strip's buttons,
// which then act on the watching, not on a game of the player's.
//: The window's title while a replay plays; %1 is the game's name, %2 the speed (1, 2 or 4).
inline constexpr const char* TITLE_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "%1 - ﾘﾌﾟﾚｲ ×%2");
//: The window's title while the watching of a replay is paused; %1 is the game's name.
inline constexpr const char* TITLE_WATCHING_PAUSED = QT_TRANSLATE_NOOP("Vornhaze", "%1 - ﾘﾌﾟﾚｲ(一時停止中)");
inline constexpr const char* TIP_STOP_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ中止");
// The day's challenge: the game menu's item, and the window's title while it is played.
inline constexpr const char* MENU_DAILY = QT_TRANSLATE_NOOP("Vornhaze", "今日のﾁｬﾚﾝｼﾞ(&D)");
// Practice: the game menu's item, the window's title while it is played, the
// hint's key in the keys window, and what the hint says when no swap links.
inline constexpr const char* MENU_PRACTICE = QT_TRANSLATE_NOOP("Vornhaze", "練習(&C)");
//: %1 is the game's name.
inline constexpr const char* TITLE_PRACTICE = QT_TRANSLATE_NOOP("Vornhaze", "%1 - 練習");
inline constexpr const char* KEYS_HINT = QT_TRANSLATE_NOOP("Vornhaze", "ﾋﾝﾄ");
inline constexpr const char* HINT_NONE = QT_TRANSLATE_NOOP("Vornhaze", "いまﾘﾝｸになる入れ替えはありません");
// The statistics window: its item, title, summary, plots and table.
inline constexpr const char* MENU_STATS = QT_TRANSLATE_NOOP("Vornhaze", "統計(&I)...");
inline constexpr const char* STATS_CAPTION = QT_TRANSLATE_NOOP("Vornhaze", "統計");
//: %1 games played, %2 the time played (h:mm:ss), %3 the best score, %4 the average score.
inline constexpr const char* STATS_SUMMARY =
    QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑ数 %1  ﾌﾟﾚｲ時間 %2  最高 %3  平均 %4");
inline constexpr const char* STATS_SCORES = QT_TRANSLATE_NOOP("Vornhaze", "ｽｺｱの推移 (黄色はそれまでの最高)");
inline constexpr const char* STATS_LINKS = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾝｸの長さ (5ﾋﾟｰｽから)");
inline constexpr const char* STATS_BY_DAY = QT_TRANSLATE_NOOP("Vornhaze", "日ごと");
inline constexpr const char* STATS_BY_WEEK = QT_TRANSLATE_NOOP("Vornhaze", "週ごと");
//: The column of the weeks, each by its Monday.
inline constexpr const char* STATS_WEEK = QT_TRANSLATE_NOOP("Vornhaze", "週 (月曜から)");
inline constexpr const char* STATS_GAMES = QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑ数");
inline constexpr const char* STATS_BEST = QT_TRANSLATE_NOOP("Vornhaze", "最高");
inline constexpr const char* STATS_AVERAGE = QT_TRANSLATE_NOOP("Vornhaze", "平均");
// The ten best window: its item, title, tabs, columns, endings and button.
inline constexpr const char* MENU_BEST = QT_TRANSLATE_NOOP("Vornhaze", "ﾍﾞｽﾄ10(&B)...");
inline constexpr const char* BEST_CAPTION = QT_TRANSLATE_NOOP("Vornhaze", "ﾍﾞｽﾄ10");
inline constexpr const char* BEST_DAILY = QT_TRANSLATE_NOOP("Vornhaze", "毎日のﾁｬﾚﾝｼﾞ");
//: The column of the places, 1 to 10.
inline constexpr const char* BEST_RANK = QT_TRANSLATE_NOOP("Vornhaze", "順位");
inline constexpr const char* BEST_DAY = QT_TRANSLATE_NOOP("Vornhaze", "日付");
inline constexpr const char* BEST_SCORE = QT_TRANSLATE_NOOP("Vornhaze", "ｽｺｱ");
inline constexpr const char* BEST_PIECES = QT_TRANSLATE_NOOP("Vornhaze", "ﾋﾟｰｽ");
inline constexpr const char* BEST_LONGEST = QT_TRANSLATE_NOOP("Vornhaze", "最長ﾘﾝｸ");
inline constexpr const char* BEST_WHEN = QT_TRANSLATE_NOOP("Vornhaze", "日時");
inline constexpr const char* BEST_LENGTH = QT_TRANSLATE_NOOP("Vornhaze", "時間");
inline constexpr const char* BEST_ENDING = QT_TRANSLATE_NOOP("Vornhaze", "結果");
inline constexpr const char* BEST_LOST = QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑｵｰﾊﾞｰ");
inline constexpr const char* BEST_STOPPED = QT_TRANSLATE_NOOP("Vornhaze", "中止");
inline constexpr const char* BEST_CAPPED = QT_TRANSLATE_NOOP("Vornhaze", "ｶﾝｽﾄ");
//: The mark's tooltip on the game that holds the player's record.
inline constexpr const char* BEST_RECORD = QT_TRANSLATE_NOOP("Vornhaze", "ﾊｲｽｺｱの記録");
inline constexpr const char* BEST_WATCH = QT_TRANSLATE_NOOP("Vornhaze", "見る(&W)");
//: %1 is the game's name, %2 the challenge's date (2026-12-14).
inline constexpr const char* TITLE_DAILY = QT_TRANSLATE_NOOP("Vornhaze", "%1 - %2 のﾁｬﾚﾝｼﾞ");
//: The start button while a replay is watched.
inline constexpr const char* TIP_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ中");
inline constexpr const char* TIP_PAUSE_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ一時停止");
inline constexpr const char* TIP_RESUME_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ再開");
// The keys window: its menu item, its title, its columns, what it asks and
// says, its buttons, and the names of the commands no menu item names.
inline constexpr const char* MENU_KEYS = QT_TRANSLATE_NOOP("Vornhaze", "ｷｰ設定(&K)...");
inline constexpr const char* KEYS_CAPTION = QT_TRANSLATE_NOOP("Vornhaze", "ｷｰ設定");
inline constexpr const char* KEYS_COMMAND = QT_TRANSLATE_NOOP("Vornhaze", "操作");
inline constexpr const char* KEYS_KEYS = QT_TRANSLATE_NOOP("Vornhaze", "ｷｰ");
//: The column of a gamepad's buttons.
inline constexpr const char* KEYS_PAD = QT_TRANSLATE_NOOP("Vornhaze", "ﾊﾟｯﾄﾞ");
inline constexpr const char* KEYS_HOW = QT_TRANSLATE_NOOP("Vornhaze", "操作を選んで、新しいｷｰかﾊﾟｯﾄﾞのﾎﾞﾀﾝを押してください。");
inline constexpr const char* KEYS_PRESS = QT_TRANSLATE_NOOP("Vornhaze", "ｷｰかﾎﾞﾀﾝを押してください (Escで取り消し)");
//: %1 a key or a gamepad's button, %2 the command that has it.
inline constexpr const char* KEYS_TAKEN = QT_TRANSLATE_NOOP("Vornhaze", "%1 は「%2」で使われています。");
inline constexpr const char* KEYS_RESET = QT_TRANSLATE_NOOP("Vornhaze", "初期設定に戻す(&R)");
inline constexpr const char* CLOSE = QT_TRANSLATE_NOOP("Vornhaze", "閉じる");
inline constexpr const char* KEYS_LEFT = QT_TRANSLATE_NOOP("Vornhaze", "左へ");
inline constexpr const char* KEYS_RIGHT = QT_TRANSLATE_NOOP("Vornhaze", "右へ");
inline constexpr const char* KEYS_UP = QT_TRANSLATE_NOOP("Vornhaze", "上へ");
inline constexpr const char* KEYS_DOWN = QT_TRANSLATE_NOOP("Vornhaze", "下へ");
inline constexpr const char* KEYS_SWAP = QT_TRANSLATE_NOOP("Vornhaze", "入れ替え");
inline constexpr const char* KEYS_FOLLOW_UP = QT_TRANSLATE_NOOP("Vornhaze", "入れ替えて上へ");
inline constexpr const char* KEYS_FOLLOW_DOWN = QT_TRANSLATE_NOOP("Vornhaze", "入れ替えて下へ");
inline constexpr const char* KEYS_HURRY = QT_TRANSLATE_NOOP("Vornhaze", "次の段を呼ぶ");
inline constexpr const char* KEYS_ZOOM_IN = QT_TRANSLATE_NOOP("Vornhaze", "ｽﾞｰﾑｲﾝ");
inline constexpr const char* KEYS_ZOOM_OUT = QT_TRANSLATE_NOOP("Vornhaze", "ｽﾞｰﾑｱｳﾄ");
//: A command while a replay is watched; %1 its menu item.
inline constexpr const char* KEYS_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ: %1");
// "How to play": its menu item, its title, and each section's heading and words.
inline constexpr const char* MENU_HELP = QT_TRANSLATE_NOOP("Vornhaze", "遊び方(&H)");
inline constexpr const char* HELP_CAPTION = QT_TRANSLATE_NOOP("Vornhaze", "Vornhaze の遊び方");
inline constexpr const char* HELP_PIECES = QT_TRANSLATE_NOOP("Vornhaze", "ﾋﾟｰｽ");
inline constexpr const char* HELP_PIECES_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "盤のﾏｽには4種類の線のﾋﾟｰｽが入ります。右下がり、右上がり、下の2つの角を結ぶ山、上の2つの角を結ぶ谷です。"
    "ﾋﾟｰｽはﾏｽの角にある端どうしが重なるところで、となりのﾋﾟｰｽとつながります。");
inline constexpr const char* HELP_LINKS = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾝｸ");
inline constexpr const char* HELP_LINKS_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "つながったﾋﾟｰｽが盤の左端から右端までとどくと、ﾘﾝｸになります。ﾘﾝｸは点滅してから消え、"
    "n個のﾋﾟｰｽで n×(n−4)×100 点です。点滅中のﾘﾝｸの上に落としたﾋﾟｰｽは、消えたあとに落ちて、"
    "次のﾘﾝｸになることがあります。盤を全部消すと10000点のﾎﾞｰﾅｽです。");
inline constexpr const char* HELP_RISING = QT_TRANSLATE_NOOP("Vornhaze", "せり上がる盤");
inline constexpr const char* HELP_RISING_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "数秒ごとに盤が1段せり上がり、新しい段が右から入ってきます。Enterを押すと次の段がすぐに来て、"
    "点滅中のﾘﾝｸもすぐに消えます。5回消すごとに、それまでのﾘﾝｸの平均で速さが変わります。"
    "15個以下の小さなﾘﾝｸは速く、大きなﾘﾝｸは遅くします。");
inline constexpr const char* HELP_DANGER = QT_TRANSLATE_NOOP("Vornhaze", "黒い盤");
inline constexpr const char* HELP_DANGER_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "ﾋﾟｰｽが上の2段に来ると、盤が白黒反転して黒くなります。ﾋﾟｰｽが上からはみ出すとｹﾞｰﾑｵｰﾊﾞｰです。");
inline constexpr const char* HELP_KEYS = QT_TRANSLATE_NOOP("Vornhaze", "ｷｰ");
inline constexpr const char* HELP_KEYS_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "ｶｰｿﾙは縦2ﾏｽです。矢印ｷｰで動かし、ｽﾍﾟｰｽで上と下のﾏｽを入れ替えます。Shift+↑とShift+↓は入れ替えてから、"
    "動いたﾏｽについていきます。Enterで次の段を呼びます。F2でｽﾀｰﾄ、PかPauseでﾎﾟｰｽﾞ、Ctrl+Qで終了、"
    "Ctrl+ﾌﾟﾗｽとCtrl+ﾏｲﾅｽでｽﾞｰﾑ、F11で全画面表示、F1でこの説明です。"
    "ｹﾞｰﾑﾊﾟｯﾄﾞでは十字ｷｰか左ｽﾃｨｯｸで動かし、Aで入れ替え、LBとRBで入れ替えてついていき、Bで次の段を呼びます。"
    "Startでﾎﾟｰｽﾞ (ｹﾞｰﾑがなければｽﾀｰﾄ)、Backでｽﾀｰﾄです。ｷｰもﾎﾞﾀﾝも「ｷｰ設定」で変えられます。");
inline constexpr const char* HELP_MORE = QT_TRANSLATE_NOOP("Vornhaze", "ﾁｬﾚﾝｼﾞと練習");
inline constexpr const char* HELP_MORE_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "「今日のﾁｬﾚﾝｼﾞ」は、その日に遊ぶだれもが同じ段に出会うｹﾞｰﾑです。「練習」は記録に残らないｹﾞｰﾑで、"
    "Hを押すと、いまﾘﾝｸになる入れ替えの場所が光ります。「ﾍﾞｽﾄ10」と「統計」で、これまでのｹﾞｰﾑを振り返れます。");
inline constexpr const char* HELP_PANELS = QT_TRANSLATE_NOOP("Vornhaze", "ﾊﾟﾈﾙ");
inline constexpr const char* HELP_PANELS_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "上のﾊﾟﾈﾙ (Score) はｽｺｱ、下のﾊﾟﾈﾙ (Panel) は消したﾋﾟｰｽの合計と、いちばん長いﾘﾝｸのﾋﾟｰｽ数です。");
inline constexpr const char* HELP_CROWN = QT_TRANSLATE_NOOP("Vornhaze", "王冠");
inline constexpr const char* HELP_CROWN_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "王冠のﾎﾞﾀﾝを押すと、ﾊﾟﾈﾙが今回のｹﾞｰﾑとﾊｲｽｺｱの記録とで切り替わります。"
    "記録はﾊｲｽｺｱ、そのｹﾞｰﾑで消したﾋﾟｰｽ、いちばん長いﾘﾝｸです。");
inline constexpr const char* HELP_STRIP = QT_TRANSLATE_NOOP("Vornhaze", "盤の下のﾎﾞﾀﾝ");
inline constexpr const char* HELP_STRIP_TEXT = QT_TRANSLATE_NOOP(
    "Vornhaze",
    "左は終了 (ｹﾞｰﾑ中は中止)、まん中はｽﾀｰﾄ、右はﾎﾟｰｽﾞです。ﾎﾞﾀﾝやﾊﾟﾈﾙの上にﾏｳｽを置くと、"
    "いま何をするかが表示されます。");
// What a screen reader is told as it happens.
//: %1 is the link's pieces, %2 its points.
inline constexpr const char* SAY_LINK = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾝｸ %1個: %2点");
//: %1 is the game's score.
inline constexpr const char* SAY_GAME_OVER = QT_TRANSLATE_NOOP("Vornhaze", "ｹﾞｰﾑｵｰﾊﾞｰ: %1点");
// The game menu's pause and stop while a replay is watched.
inline constexpr const char* MENU_PAUSE_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲ一時停止(&P)");
inline constexpr const char* MENU_STOP_WATCHING = QT_TRANSLATE_NOOP("Vornhaze", "ﾘﾌﾟﾚｲを中止(&Q)");
// Over the board once a watched game has become the player's.
inline constexpr const char* NOTE_PLAYED_ON = QT_TRANSLATE_NOOP("Vornhaze", "ここからあなたのｹﾞｰﾑです");
inline constexpr const char* NOTE_PLAYED_ON_PAUSED =
    QT_TRANSLATE_NOOP("Vornhaze", "ここからあなたのｹﾞｰﾑです。Pで再開");

// A text of this file in the language chosen now.
inline QString shown(const char* source) { return QCoreApplication::translate(CONTEXT, source); }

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
