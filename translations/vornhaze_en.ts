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
        <extracomment>%1 is the file, %2 why (in English).</extracomment>
        <translation>This replay cannot be read. %1: %2</translation>
    </message>
    <message>
        <source>このﾘﾌﾟﾚｲは別のﾊﾞｰｼﾞｮﾝで作られました。%1: %2</source>
        <extracomment>%1 is the file, %2 what differs (in English).</extracomment>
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
</context>
</TS>
