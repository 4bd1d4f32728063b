<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Vornhaze</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <extracomment>The about box&apos;s window title.</extracomment>
        <translation>About Vornhaze</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄ(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ中止(&amp;Q)</source>
        <translation>S&amp;top game</translation>
    </message>
    <message>
        <source>Vornhaze の終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>効果音(&amp;S)</source>
        <translation>&amp;Sound effects</translation>
    </message>
    <message>
        <source>言語/Language(&amp;L)</source>
        <extracomment>The language submenu: a reader of either language must find it, whichever language is shown.</extracomment>
        <translation>言語/&amp;Language</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About Vornhaze</translation>
    </message>
    <message>
        <source>日本語</source>
        <extracomment>The name of this catalogue&apos;s language, written in that language, as the language submenu lists it.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>今回のｽｺｱ</source>
        <translation>This game&apos;s score</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ</source>
        <translation>High score</translation>
    </message>
    <message>
        <source>今回の消去ﾊﾟﾈﾙ(TOTAL/MAX)</source>
        <translation>Pieces cleared this game (TOTAL/MAX)</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱの消去ﾊﾟﾈﾙ(TOTAL/MAX)</source>
        <translation>Pieces cleared in the high-score game (TOTAL/MAX)</translation>
    </message>
    <message>
        <source>Vornhaze の終了</source>
        <translation>Quit Vornhaze</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ中止</source>
        <translation>Stop game</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ(無効)</source>
        <extracomment>The pause button while no game runs.</extracomment>
        <translation>Pause (unavailable)</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ解除</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ中</source>
        <extracomment>The start button while a game runs.</extracomment>
        <translation>Playing</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑ(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>1倍(&amp;1)</source>
        <translation>&amp;1×</translation>
    </message>
    <message>
        <source>2倍(&amp;2)</source>
        <translation>&amp;2×</translation>
    </message>
    <message>
        <source>3倍(&amp;3)</source>
        <translation>&amp;3×</translation>
    </message>
    <message>
        <source>4倍(&amp;4)</source>
        <translation>&amp;4×</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ(&amp;R)</source>
        <translation>&amp;Replay</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱのｹﾞｰﾑ(&amp;H)</source>
        <extracomment>Watch the game that holds the high score.</extracomment>
        <translation>&amp;High score game</translation>
    </message>
    <message>
        <source>前回のｹﾞｰﾑ(&amp;L)</source>
        <translation>&amp;Last game</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開く(&amp;F)...</source>
        <translation>Open &amp;file...</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>通常速度(&amp;1)</source>
        <translation>Normal speed (&amp;1)</translation>
    </message>
    <message>
        <source>2倍速(&amp;2)</source>
        <translation>&amp;2× speed</translation>
    </message>
    <message>
        <source>4倍速(&amp;4)</source>
        <translation>&amp;4× speed</translation>
    </message>
    <message>
        <source>次の操作へ(&amp;N)</source>
        <extracomment>While paused: on to the player&apos;s next key or click.</extracomment>
        <translation>&amp;Next input</translation>
    </message>
    <message>
        <source>10秒戻る(&amp;B)</source>
        <translation>&amp;Back ten seconds</translation>
    </message>
    <message>
        <source>ここから続ける(&amp;C)</source>
        <extracomment>While paused: the replayed game becomes the player&apos;s own from this moment.</extracomment>
        <translation>&amp;Continue playing from here</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ中止(&amp;Q)</source>
        <translation>&amp;Stop watching</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲを開く</source>
        <translation>Open a replay</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ (%1)</source>
        <extracomment>The file chooser&apos;s filter; %1 is the pattern of replay files.</extracomment>
        <translation>Replays (%1)</translation>
    </message>
    <message>
        <source>このﾘﾌﾟﾚｲは読めません。%1: %2</source>
        <extracomment>%1 is the file, %2 why (one of the reasons below).</extracomment>
        <translation>This replay cannot be read. %1: %2</translation>
    </message>
    <message>
        <source>このﾘﾌﾟﾚｲは別のﾊﾞｰｼﾞｮﾝで作られました。%1: %2</source>
        <extracomment>%1 is the file, %2 what differs (one of the reasons below).</extracomment>
        <translation>This replay was made by another version of the game. %1: %2</translation>
    </message>
    <message>
        <source>%1 - ﾘﾌﾟﾚｲ ×%2</source>
        <extracomment>The window&apos;s title while a replay plays; %1 is the game&apos;s name, %2 the speed (1, 2 or 4).</extracomment>
        <translation>%1 — replay ×%2</translation>
    </message>
    <message>
        <source>%1 - ﾘﾌﾟﾚｲ(一時停止中)</source>
        <extracomment>The window&apos;s title while the watching of a replay is paused; %1 is the game&apos;s name.</extracomment>
        <translation>%1 — replay, paused</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ中止</source>
        <translation>Stop watching</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ中</source>
        <extracomment>The start button while a replay is watched.</extracomment>
        <translation>Watching a replay</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ一時停止</source>
        <translation>Pause watching</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ再開</source>
        <translation>Resume watching</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ一時停止(&amp;P)</source>
        <translation>&amp;Pause watching</translation>
    </message>
    <message>
        <source>ここからあなたのｹﾞｰﾑです</source>
        <translation>From here the game is yours</translation>
    </message>
    <message>
        <source>ここからあなたのｹﾞｰﾑです。Pで再開</source>
        <translation>From here the game is yours: P resumes it</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲを中止(&amp;Q)</source>
        <translation>S&amp;top watching</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)</source>
        <translation>&amp;How to play</translation>
    </message>
    <message>
        <source>Vornhaze の遊び方</source>
        <translation>How to play Vornhaze</translation>
    </message>
    <message>
        <source>ﾋﾟｰｽ</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>盤のﾏｽには4種類の線のﾋﾟｰｽが入ります。右下がり、右上がり、下の2つの角を結ぶ山、上の2つの角を結ぶ谷です。ﾋﾟｰｽはﾏｽの角にある端どうしが重なるところで、となりのﾋﾟｰｽとつながります。</source>
        <translation>A cell of the board holds one of four line pieces: a falling diagonal, a rising diagonal, a peak joining the cell&apos;s two bottom corners, or a dip joining its two top corners. Pieces join where their end points meet, at the corners of the cells.</translation>
    </message>
    <message>
        <source>ﾘﾝｸ</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>つながったﾋﾟｰｽが盤の左端から右端までとどくと、ﾘﾝｸになります。ﾘﾝｸは点滅してから消え、n個のﾋﾟｰｽで n×(n−4)×100 点です。点滅中のﾘﾝｸの上に落としたﾋﾟｰｽは、消えたあとに落ちて、次のﾘﾝｸになることがあります。盤を全部消すと10000点のﾎﾞｰﾅｽです。</source>
        <translation>A chain of joined pieces that runs from the left edge of the board to the right edge is a link: it blinks, clears and scores n × (n − 4) × 100 points for its n pieces. Pieces you drop onto a blinking link fall in when it clears and may make the next link. Clearing the whole board earns a bonus of 10000 points.</translation>
    </message>
    <message>
        <source>せり上がる盤</source>
        <translation>The rising board</translation>
    </message>
    <message>
        <source>数秒ごとに盤が1段せり上がり、新しい段が右から入ってきます。Enterを押すと次の段がすぐに来て、点滅中のﾘﾝｸもすぐに消えます。5回消すごとに、それまでのﾘﾝｸの平均で速さが変わります。15個以下の小さなﾘﾝｸは速く、大きなﾘﾝｸは遅くします。</source>
        <translation>Every few seconds the board rises one row and a new row slides in from the right. Enter brings the next row at once, and clears a blinking link at once. Every fifth clear the pace follows your average link: links of 15 pieces or fewer speed the rows up, bigger ones slow them down.</translation>
    </message>
    <message>
        <source>黒い盤</source>
        <translation>The black board</translation>
    </message>
    <message>
        <source>ﾋﾟｰｽが上の2段に来ると、盤が白黒反転して黒くなります。ﾋﾟｰｽが上からはみ出すとｹﾞｰﾑｵｰﾊﾞｰです。</source>
        <translation>While a piece is in the top two rows the board turns black, as a warning: a piece pushed over the top ends the game.</translation>
    </message>
    <message>
        <source>ｷｰ</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>ﾊﾟﾈﾙ</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>上のﾊﾟﾈﾙ (Score) はｽｺｱ、下のﾊﾟﾈﾙ (Panel) は消したﾋﾟｰｽの合計と、いちばん長いﾘﾝｸのﾋﾟｰｽ数です。</source>
        <translation>The upper panel (Score) shows the score; the lower one (Panel) the pieces cleared in all and the pieces of the longest link.</translation>
    </message>
    <message>
        <source>王冠</source>
        <translation>The crown</translation>
    </message>
    <message>
        <source>王冠のﾎﾞﾀﾝを押すと、ﾊﾟﾈﾙが今回のｹﾞｰﾑとﾊｲｽｺｱの記録とで切り替わります。記録はﾊｲｽｺｱ、そのｹﾞｰﾑで消したﾋﾟｰｽ、いちばん長いﾘﾝｸです。</source>
        <translation>The crown button switches the panels between this game and the records: the high score, the pieces that game cleared, and its longest link.</translation>
    </message>
    <message>
        <source>盤の下のﾎﾞﾀﾝ</source>
        <translation>The buttons under the board</translation>
    </message>
    <message>
        <source>左は終了 (ｹﾞｰﾑ中は中止)、まん中はｽﾀｰﾄ、右はﾎﾟｰｽﾞです。ﾎﾞﾀﾝやﾊﾟﾈﾙの上にﾏｳｽを置くと、いま何をするかが表示されます。</source>
        <translation>The left one quits (stops the game while one runs), the middle one starts a game, the right one pauses. Rest the pointer on a button or a panel and a tooltip says what it does now.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>普通のﾌｧｲﾙではありません</source>
        <translation>not a plain file</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲには大きすぎます (%1 MB を超えています)</source>
        <extracomment>%1 is the largest size of a replay, in megabytes.</extracomment>
        <translation>too large for a replay (over %1 MB)</translation>
    </message>
    <message>
        <source>読む権限がありません</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>読み込めません (%1)</source>
        <extracomment>%1 is the system&apos;s own words for the error.</extracomment>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>空のﾌｧｲﾙです</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲのﾌｧｲﾙではありません</source>
        <translation>not a replay file</translation>
    </message>
    <message>
        <source>形式 &quot;%1&quot; のﾘﾌﾟﾚｲは読めません</source>
        <extracomment>%1 is the format the file names.</extracomment>
        <translation>replay format &quot;%1&quot;, which this game does not read</translation>
    </message>
    <message>
        <source>%1 行目から先が欠けているか壊れています</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>not a whole replay from line %1 on</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの大きさに合わない数の操作が書かれています (%1 行目)</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>more events than a file of its size holds (line %1)</translation>
    </message>
    <message>
        <source>操作の記録が %1 行目で途切れています</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>the events end early (line %1)</translation>
    </message>
    <message>
        <source>操作の記録がありません</source>
        <translation>no events</translation>
    </message>
    <message>
        <source>終わりのあと、%1 行目にまだ文字があります</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>text after the end (line %1)</translation>
    </message>
    <message>
        <source>ﾘﾝｸ %1個: %2点</source>
        <extracomment>%1 is the link&apos;s pieces, %2 its points.</extracomment>
        <translation>Link of %1 pieces: %2 points</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑｵｰﾊﾞｰ: %1点</source>
        <extracomment>%1 is the game&apos;s score.</extracomment>
        <translation>Game over: %1 points</translation>
    </message>
    <message>
        <source>このｹﾞｰﾑの知らないﾙｰﾙ &quot;%1&quot; で遊ばれています</source>
        <extracomment>%1 is the name of the rules the replay was played by.</extracomment>
        <translation>played by rules &quot;%1&quot;, which this game does not know</translation>
    </message>
    <message>
        <source>全画面表示(&amp;F)</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>ｷｰ設定(&amp;K)...</source>
        <translation>&amp;Keys...</translation>
    </message>
    <message>
        <source>ｷｰ設定</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>%1 は「%2」で使われています。</source>
        <extracomment>%1 a key or a gamepad&apos;s button, %2 the command that has it.</extracomment>
        <translation>%1 is taken by “%2”.</translation>
    </message>
    <message>
        <source>初期設定に戻す(&amp;R)</source>
        <translation>&amp;Reset to defaults</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>左へ</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>右へ</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>入れ替え</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>入れ替えて上へ</source>
        <translation>Swap and follow up</translation>
    </message>
    <message>
        <source>入れ替えて下へ</source>
        <translation>Swap and follow down</translation>
    </message>
    <message>
        <source>次の段を呼ぶ</source>
        <translation>Hurry the next row</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑｲﾝ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑｱｳﾄ</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲ: %1</source>
        <extracomment>A command while a replay is watched; %1 its menu item.</extracomment>
        <translation>Replay: %1</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾄﾞ</source>
        <extracomment>The column of a gamepad&apos;s buttons.</extracomment>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>操作を選んで、新しいｷｰかﾊﾟｯﾄﾞのﾎﾞﾀﾝを押してください。</source>
        <translation>Pick a command, then press its new key or gamepad button.</translation>
    </message>
    <message>
        <source>ｷｰかﾎﾞﾀﾝを押してください (Escで取り消し)</source>
        <translation>Press a key or a button (Esc cancels)</translation>
    </message>
    <message>
        <source>ｶｰｿﾙは縦2ﾏｽです。矢印ｷｰで動かし、ｽﾍﾟｰｽで上と下のﾏｽを入れ替えます。Shift+↑とShift+↓は入れ替えてから、動いたﾏｽについていきます。Enterで次の段を呼びます。F2でｽﾀｰﾄ、PかPauseでﾎﾟｰｽﾞ、Ctrl+Qで終了、Ctrl+ﾌﾟﾗｽとCtrl+ﾏｲﾅｽでｽﾞｰﾑ、F11で全画面表示、F1でこの説明です。ｹﾞｰﾑﾊﾟｯﾄﾞでは十字ｷｰか左ｽﾃｨｯｸで動かし、Aで入れ替え、LBとRBで入れ替えてついていき、Bで次の段を呼びます。Startでﾎﾟｰｽﾞ (ｹﾞｰﾑがなければｽﾀｰﾄ)、Backでｽﾀｰﾄです。ｷｰもﾎﾞﾀﾝも「ｷｰ設定」で変えられます。</source>
        <translation>The cursor is two cells tall. Move it with the arrow keys; Space swaps its upper and lower cell; Shift+↑ and Shift+↓ swap, and the cursor follows the moved cell. Enter brings the next row. F2 starts a game, P or Pause pauses it, Ctrl+Q quits, Ctrl+Plus and Ctrl+Minus zoom, F11 fills the screen, and F1 shows this help. On a gamepad, the d-pad or the left stick moves the cursor, A swaps, LB and RB swap and follow, and B brings the next row. Start pauses (or starts a game when there is none) and Back starts one. Keys and buttons can be changed in “Keys”.</translation>
    </message>
    <message>
        <source>今日のﾁｬﾚﾝｼﾞ(&amp;D)</source>
        <translation>&amp;Daily challenge</translation>
    </message>
    <message>
        <source>ﾍﾞｽﾄ10(&amp;B)...</source>
        <translation>Ten &amp;best...</translation>
    </message>
    <message>
        <source>ﾍﾞｽﾄ10</source>
        <translation>Ten best</translation>
    </message>
    <message>
        <source>毎日のﾁｬﾚﾝｼﾞ</source>
        <translation>Daily challenges</translation>
    </message>
    <message>
        <source>順位</source>
        <extracomment>The column of the places, 1 to 10.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>ｽｺｱ</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>最長ﾘﾝｸ</source>
        <translation>Longest link</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑｵｰﾊﾞｰ</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>ｶﾝｽﾄ</source>
        <translation>Score cap</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱの記録</source>
        <extracomment>The mark&apos;s tooltip on the game that holds the player&apos;s record.</extracomment>
        <translation>Your record</translation>
    </message>
    <message>
        <source>見る(&amp;W)</source>
        <translation>&amp;Watch</translation>
    </message>
    <message>
        <source>%1 - %2 のﾁｬﾚﾝｼﾞ</source>
        <extracomment>%1 is the game&apos;s name, %2 the challenge&apos;s date (2026-12-14).</extracomment>
        <translation>%1 - Challenge of %2</translation>
    </message>
    <message>
        <source>練習(&amp;C)</source>
        <translation>Pra&amp;ctice</translation>
    </message>
    <message>
        <source>%1 - 練習</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>%1 - Practice</translation>
    </message>
    <message>
        <source>ﾋﾝﾄ</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>いまﾘﾝｸになる入れ替えはありません</source>
        <translation>No single swap makes a link now</translation>
    </message>
    <message>
        <source>統計(&amp;I)...</source>
        <translation>Stat&amp;istics...</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ｽｺｱの推移 (黄色はそれまでの最高)</source>
        <translation>Scores over time (in yellow, the best so far)</translation>
    </message>
    <message>
        <source>ﾘﾝｸの長さ (5ﾋﾟｰｽから)</source>
        <translation>Link lengths (from 5 pieces)</translation>
    </message>
    <message>
        <source>日ごと</source>
        <translation>By day</translation>
    </message>
    <message>
        <source>週ごと</source>
        <translation>By week</translation>
    </message>
    <message>
        <source>週 (月曜から)</source>
        <extracomment>The column of the weeks, each by its Monday.</extracomment>
        <translation>Week (from Monday)</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ数 %1  ﾌﾟﾚｲ時間 %2  最高 %3  平均 %4</source>
        <extracomment>%1 games played, %2 the time played (h:mm:ss), %3 the best score, %4 the average score.</extracomment>
        <translation>Games %1   Time played %2   Best %3   Average %4</translation>
    </message>
    <message>
        <source>ﾁｬﾚﾝｼﾞと練習</source>
        <translation>Challenge and practice</translation>
    </message>
    <message>
        <source>「今日のﾁｬﾚﾝｼﾞ」は、その日に遊ぶだれもが同じ段に出会うｹﾞｰﾑです。「練習」は記録に残らないｹﾞｰﾑで、Hを押すと、いまﾘﾝｸになる入れ替えの場所が光ります。「ﾍﾞｽﾄ10」と「統計」で、これまでのｹﾞｰﾑを振り返れます。</source>
        <translation>In the Daily challenge everyone who plays that day meets the same rows. Practice sets no record; in it, H makes the place of a swap that links now blink. Ten best and Statistics look back over your games.</translation>
    </message>
</context>
</TS>
