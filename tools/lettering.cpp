// The lettered pictures: the two blue panel titles and their mask, the PAUSE
// label and its mask, and the two last curtain strips (GAME OVER, and the
// congratulation when the score reaches its cap).
//
// Letters come from Noto Serif CJK Bold, loaded from its file so that every
// run draws the same pixels. Each glyph is rasterised on its own at a whole
// pixel position with full hinting, its coverage is cut at a threshold into
// ink or no ink, and the glyphs are then set side by side with chosen gaps.
// At 12 to 13 pixels the kana and the parenthesis come out ragged, so
// they get hand touches; the touches are recorded against the exact size of
// the cut glyph they were made for and are skipped if a different rasteriser
// ever cuts it differently.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc";
constexpr int kThreshold = 128;  // coverage out of 255 from which a pixel is ink

// A one-bit image of letters.
struct Ink {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> bits;

    Ink() = default;
    Ink(int width, int height) : w(width), h(height), bits(static_cast<std::size_t>(width * height), 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h && bits[static_cast<std::size_t>(y * w + x)] != 0;
    }
    void set(int x, int y, bool on) {
        if (x >= 0 && y >= 0 && x < w && y < h) bits[static_cast<std::size_t>(y * w + x)] = on ? 1 : 0;
    }
};

// Pixel rows of ink: '#' is ink, anything else is not.
Ink inkFromRows(std::initializer_list<const char*> rows) {
    int w = 0;
    for (const char* r : rows) w = std::max(w, static_cast<int>(std::char_traits<char>::length(r)));
    Ink ink(w, static_cast<int>(rows.size()));
    int y = 0;
    for (const char* r : rows) {
        for (int x = 0; r[x] != '\0'; ++x) ink.set(x, y, r[x] == '#');
        ++y;
    }
    return ink;
}

// Copies `src` onto `dst` with its top-left at (x, y); ink only adds.
void place(Ink& dst, const Ink& src, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx)
            if (src.at(sx, sy)) dst.set(x + sx, y + sy, true);
}

// The same ink, cropped to its inked rows and columns. `dy` receives the
// number of rows removed at the top.
Ink cropped(const Ink& ink, int* dy = nullptr) {
    int x0 = ink.w, x1 = -1, y0 = ink.h, y1 = -1;
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            if (ink.at(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return Ink();
    Ink out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.set(x - x0, y - y0, ink.at(x, y));
    if (dy) *dy = y0;
    return out;
}

Ink mirrored(const Ink& ink) {
    Ink out(ink.w, ink.h);
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) out.set(ink.w - 1 - x, y, ink.at(x, y));
    return out;
}

// One glyph cut from the font: its ink, cropped, and where its top row lies
// relative to the baseline (negative above it).
struct Glyph {
    Ink ink;
    int top = 0;
};

// Hand touches to one cut glyph. The rows lie over the cut ink with their
// top-left at (x, y) of it: '+' adds ink, '-' takes it away, '.' keeps the
// font's pixel.
struct Retouch {
    char16_t c;
    int pixelSize;
    int cutW, cutH;  // the cut these touches were made for
    int x, y;
    std::vector<const char*> rows;
};

const std::vector<Retouch>& retouches() {
    static const std::vector<Retouch> list = {
        // (: 2 pixels touched of 24
        {u'(', 12, 4, 12, 0, 0, {
            "....",
            "....",
            "+...",
            "....",
            "....",
            "....",
            "....",
            "....",
            "....",
            "....",
            "....",
            "...+",
        }},
        // お: 26 pixels touched of 55
        {u'お', 13, 12, 13, 0, 0, {
            "..---.......",
            "............",
            ".......-..-.",
            "...........-",
            ".--.....--..",
            "............",
            ".........-..",
            "..+..-......",
            "..-.........",
            ".--.........",
            ".--..---....",
            ".+....-..-..",
            ".....++.....",
        }},
        // め: 45 pixels touched of 57
        {u'め', 13, 11, 12, 0, 0, {
            "............",
            ".+.....-....",
            "............",
            ".-.--....++.",
            "........--++",
            ".--.+.-..-.+",
            "---..-...-.+",
            "--+..-...-.+",
            "-.+..-...-.+",
            "..--.-..-...",
            "..-++.......",
            ".++.--......",
        }},
        // で: 28 pixels touched of 42
        {u'で', 13, 12, 10, 0, -2, {
            "............+.+.",
            ".............+.+",
            "...++++...--....",
            "--.......-......",
            "------..........",
            ".--........-....",
            "..........-.....",
            "......+.........",
            "................",
            ".......+........",
            ".....-....+.....",
            "......-.........",
        }},
        // と: 11 pixels touched of 42
        {u'と', 13, 9, 12, 0, 0, {
            "-........",
            ".........",
            ".-.......",
            ".........",
            "..-....-.",
            ".....-...",
            ".+.-.....",
            "+.-......",
            "+........",
            ".........",
            "........-",
            ".........",
        }},
        // う: 24 pixels touched of 30
        {u'う', 13, 8, 14, 0, 0, {
            "..-.....",
            "..-...-.",
            "...-...+",
            "..-.....",
            "-..----.",
            "--..++..",
            "........",
            "........",
            "........",
            "........",
            ".......-",
            "...+..-.",
            "..+.--..",
            ".---....",
        }},
        // !: 0 pixels touched of 15
        {u'!', 12, 2, 9, 0, 0, {
            "..",
            "..",
            "..",
            "..",
            "..",
            "..",
            "..",
            "..",
            "..",
        }},
    };
    return list;
}

QString serifFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The collection holds one face per region; the Japanese one has the
        // kana forms we want, and all share the same Latin letters.
        for (const QString& f : families)
            if (f.endsWith(QLatin1String(" JP"))) return f;
        return families.isEmpty() ? QStringLiteral("Noto Serif CJK JP") : families.first();
    }();
    return family;
}

void applyRetouch(Glyph& g, const Retouch& t) {
    const int ow = static_cast<int>(std::char_traits<char>::length(t.rows.front()));
    const int oh = static_cast<int>(t.rows.size());
    const int left = std::min(0, t.x), up = std::min(0, t.y);
    const int right = std::max(g.ink.w, t.x + ow), down = std::max(g.ink.h, t.y + oh);
    Ink grown(right - left, down - up);
    place(grown, g.ink, -left, -up);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const char c = t.rows[static_cast<std::size_t>(y)][x];
            if (c == '+') grown.set(t.x - left + x, t.y - up + y, true);
            if (c == '-') grown.set(t.x - left + x, t.y - up + y, false);
        }
    int dy = 0;
    g.ink = cropped(grown, &dy);
    g.top += up + dy;
}

Glyph cutGlyph(QChar c, int pixelSize) {
    QFont font(serifFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);

    const int w = pixelSize * 3, h = pixelSize * 3, baseline = pixelSize * 2;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(pixelSize / 2, baseline, QString(c));
    }
    Ink full(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) full.set(x, y, qRed(image.pixel(x, y)) >= kThreshold);

    Glyph g;
    int dy = 0;
    g.ink = cropped(full, &dy);
    g.top = dy - baseline;
    for (const Retouch& t : retouches())
        if (t.c == c.unicode() && t.pixelSize == pixelSize && t.cutW == g.ink.w && t.cutH == g.ink.h) applyRetouch(g, t);
    return g;
}

// A word with `gap` empty columns between its letters (a space counts as
// `space` columns), cropped to its ink. The letters stand on one baseline, or
// with `alignTops` hang from one top line (for the kana, which are touched
// into boxes of equal height).
Ink word(const QString& text, int pixelSize, int gap, int space = 0, bool alignTops = false) {
    std::vector<Glyph> glyphs;
    std::vector<int> before;  // empty columns before each glyph
    int pending = 0;
    for (QChar c : text) {
        if (c == QLatin1Char(' ')) {
            pending += space;
            continue;
        }
        before.push_back(glyphs.empty() ? 0 : gap + pending);
        pending = 0;
        glyphs.push_back(cutGlyph(c, pixelSize));
        if (alignTops) glyphs.back().top = 0;
    }
    int width = 0, top = 0, bottom = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += before[i] + glyphs[i].ink.w;
        top = std::min(top, glyphs[i].top);
        bottom = std::max(bottom, glyphs[i].top + glyphs[i].ink.h);
    }
    Ink line(width, bottom - top);
    int x = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        x += before[i];
        place(line, glyphs[i].ink, x, glyphs[i].top - top);
        x += glyphs[i].ink.w;
    }
    return cropped(line);
}

void stamp(Surface& s, const Ink& ink, int x, int y, Colour c) {
    for (int iy = 0; iy < ink.h; ++iy)
        for (int ix = 0; ix < ink.w; ++ix)
            if (ink.at(ix, iy) && s.contains(x + ix, y + iy)) s.setPixel(x + ix, y + iy, c);
}

// Letters in `face` with a black shadow one pixel to the lower right, the
// whole centred in the rectangle (x, y, w, h).
void stampShadowed(Surface& s, const Ink& ink, int x, int y, int w, int h, Colour face) {
    const int lx = x + (w - (ink.w + 1)) / 2, ly = y + (h - (ink.h + 1)) / 2;
    stamp(s, ink, lx + 1, ly + 1, colour::Black);
    stamp(s, ink, lx, ly, face);
}

// The blue pennant of the panel titles: a bar 42 wide whose right end comes
// to a point, with a black shadow one pixel down and to the right.
constexpr int kBarW = 42;
constexpr int kBarH = 15;

bool inPennant(int x, int y) {
    if (x < 0 || y < 0) return false;
    if (x < kBarW) return y < kBarH;
    // The upper edge falls one row per column from (42, 1), the lower edge
    // rises to meet it; the shadow's tip lands on (49, 8).
    return x <= 48 && y >= x - 41 && y <= 56 - x;
}

Surface bluePennant() {
    Surface s(50, 16, colour::White);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (inPennant(x, y))
                s.setPixel(x, y, colour::Blue);
            else if (inPennant(x - 1, y - 1))
                s.setPixel(x, y, colour::Black);
        }
    return s;
}

Surface panelTitle(const Ink& letters) {
    Surface s = bluePennant();
    stamp(s, letters, (kBarW - letters.w) / 2, (kBarH - letters.h) / 2, colour::White);
    return s;
}

// Rivets (a white pixel with a black one to its lower right on the grey
// plate) that the lettering touches or nearly touches are smoothed into the
// plate, so that they do not read as stray bits of the letters.
Surface withoutRivetsNear(const Surface& strip, const Surface& lettered) {
    Surface out = lettered;
    for (int y = 0; y + 1 < strip.height(); ++y)
        for (int x = 0; x + 1 < strip.width(); ++x) {
            const bool rivet = strip.pixel(x, y) == colour::White && strip.pixel(x + 1, y + 1) == colour::Black &&
                               strip.pixel(x + 1, y) == colour::LightGrey && strip.pixel(x, y + 1) == colour::LightGrey;
            if (!rivet) continue;
            bool near = false;
            for (int py = y - 1; py <= y + 2; ++py)
                for (int px = x - 1; px <= x + 2; ++px)
                    if (strip.contains(px, py) && lettered.pixel(px, py) != strip.pixel(px, py)) near = true;
            if (!near) continue;
            for (auto [px, py] : {std::pair{x, y}, std::pair{x + 1, y + 1}})
                if (lettered.pixel(px, py) == strip.pixel(px, py)) out.setPixel(px, py, colour::LightGrey);
        }
    return out;
}

// White seams of the strip (the gaps between its plates) that run through a
// letter are filled with the plate's grey where they lie between strokes, so
// that an O does not read as two halves.
Surface withoutSeamsInLetters(const Surface& strip, const Surface& lettered) {
    constexpr int reach = 3;
    Surface out = lettered;
    auto lettering = [&](int x, int y) {
        return strip.contains(x, y) && lettered.pixel(x, y) != strip.pixel(x, y);
    };
    for (int y = 1; y + 1 < strip.height(); ++y)
        for (int x = 1; x + 1 < strip.width(); ++x) {
            if (strip.pixel(x, y) != colour::White || lettering(x, y)) continue;
            // Only the seams: white with white above and below.
            if (strip.pixel(x, y - 1) != colour::White || strip.pixel(x, y + 1) != colour::White) continue;
            bool left = false, right = false;
            for (int d = 1; d <= reach; ++d) {
                left = left || lettering(x - d, y);
                right = right || lettering(x + d, y);
            }
            if (left && right) out.setPixel(x, y, colour::LightGrey);
        }
    return out;
}

// A copy of the strip with red, black-shadowed lettering across its middle.
Surface letteredStrip(const Surface& strip, const Ink& letters) {
    Surface s = strip;
    stampShadowed(s, letters, 0, 0, s.width(), s.height(), colour::Red);
    return withoutSeamsInLetters(strip, withoutRivetsNear(strip, s));
}

// The smiling face: parentheses cut from the font (the closing one as the
// mirror of the opening one, so the two match), two arcs for the closed eyes
// and a dash for the mouth.
Ink smilingFace() {
    const Ink open = cutGlyph(QLatin1Char('('), 12).ink;
    const Ink close = mirrored(open);
    const Ink eyesAndMouth = inkFromRows({
        ".###.....###.",
        "##.##...##.##",
        "#...#...#...#",
        ".............",
        ".............",
        ".....###.....",
    });
    Ink face(open.w + 3 + eyesAndMouth.w + 3 + close.w, open.h);
    place(face, open, 0, 0);
    place(face, eyesAndMouth, open.w + 3, 3);
    place(face, close, open.w + 3 + eyesAndMouth.w + 3, 0);
    return face;
}

}  // namespace

void drawLettering(PictureSet& set) {
    // Panel titles: white letters on the blue pennant. Their mask is the
    // bare pennant's, so the letters are drawn white, not left see-through.
    const Surface bare = bluePennant();
    set(31) = panelTitle(word(QStringLiteral("Score"), 13, 1));
    set(32) = panelTitle(word(QStringLiteral("Panel"), 13, 1));
    set(33) = maskOf({&bare});

    Surface pause(50, 15, colour::White);
    stampShadowed(pause, word(QStringLiteral("PAUSE"), 13, 1), 0, 0, pause.width(), pause.height(), colour::Red);
    set(39) = pause;
    set(40) = maskOf({&set(39)});

    const Surface strip = set(37);
    set(42) = letteredStrip(strip, word(QStringLiteral("GAME OVER"), 13, 2, 6));

    // The congratulation: the face, then おめでとう and the exclamation mark.
    const Ink face = smilingFace();
    const Ink kana = word(QString::fromUtf8("\u304a\u3081\u3067\u3068\u3046"), 13, 3, 0, true);
    const Ink bang = word(QStringLiteral("!"), 12, 0);
    Ink line(face.w + 8 + kana.w + 3 + bang.w, std::max(face.h, kana.h));
    place(line, face, 0, 0);
    place(line, kana, face.w + 8, 0);
    place(line, bang, face.w + 8 + kana.w + 3, kana.h - 1 - bang.h);
    set(43) = letteredStrip(strip, line);
}

}  // namespace vh::art
