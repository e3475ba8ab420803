/*
 * Draws the title words as tipped comic letters, enlarges object pictures and encodes images as
 * PNG bytes. PaintTitleText builds each letter as a path, centres the whole run on the given
 * point, then paints it in layers: shadow, dark outline, per-word gradient, shine and rim.
 */
#include "tools/pictures/title_art.h"

#include "tools/pictures/comic_font.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <stdexcept>
#include <vector>

namespace {

// The three colours are the gradient stops at the top, middle and bottom of the title's height.
struct TitleWord {
    const char* text;
    QColor top, middle, bottom;
};

// ZARV in sunny yellow to orange, Quelt in lime to green.
const TitleWord Words[] = {
    {"ZARV", QColor(255, 246, 140), QColor(255, 196, 40), QColor(232, 92, 16)},
    {"Quelt", QColor(214, 255, 140), QColor(96, 220, 60), QColor(16, 140, 40)},
};

// Each letter's tip in degrees and its lift in fractions of the letter height, in turn.
const double LetterTips[] = {-6, 4, -3, 5, -5, 3, -4, 6, -2};
// Both tables have nine entries, one for each letter of the two words, so n % 9 gives every letter
// its own pair.
const double LetterLifts[] = {0.02, -0.03, 0.03, -0.02, 0.03, -0.03, 0.02, -0.02, 0.03};

} // namespace

void PaintTitleText(QPainter& painter, QPointF centre, int pixelSize)
{
    QFont font = ComicFont(pixelSize);
    QFontMetricsF metrics(font);
    const double gap = pixelSize * 0.28;
    const double height = metrics.capHeight();

    // Lay out the letters on one line, then centre the whole.
    struct Letter {
        QPainterPath path;
        int word;
    };
    std::vector<Letter> letters;
    double x = 0;
    int n = 0;
    for (int w = 0; w < 2; ++w) {
        for (const char* c = Words[w].text; *c; ++c, ++n) {
            QString s(QChar::fromLatin1(*c));
            double advance = metrics.horizontalAdvance(s);
            QPainterPath glyph;
            glyph.addText(0, 0, font, s);
            QTransform t;
            // Each letter turns about the middle of its advance at half the cap height, then moves
            // by its lift times the height; with height 70 and lift 0.03 it sits 2.1 pixels lower,
            // since y grows downward.
            t.translate(x + advance / 2, -height / 2 + LetterLifts[n % 9] * height);
            t.rotate(LetterTips[n % 9]);
            t.translate(-advance / 2, height / 2);
            letters.push_back({t.map(glyph), w});
            // Stepping by 96 percent of the advance makes neighbouring letters overlap slightly.
            x += advance * 0.96;
        }
        x += gap;
    }
    // Drops the gap added after the last word.
    const double width = x - gap;
    QTransform place;
    place.translate(centre.x() - width / 2, centre.y() + height / 2);
    QPainterPath all;
    for (Letter& l : letters) {
        l.path = place.map(l.path);
        all.addPath(l.path);
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPathStroker thick;
    thick.setWidth(pixelSize * 0.16);
    thick.setJoinStyle(Qt::RoundJoin);
    thick.setCapStyle(Qt::RoundCap);
    // At pixelSize 100 the 16-pixel stroke reaches 8 pixels beyond each edge, and the shadow sits
    // 5 right and 6 down.
    QPainterPath outline = thick.createStroke(all).united(all);
    painter.fillPath(outline.translated(pixelSize * 0.05, pixelSize * 0.06), QColor(0, 0, 0, 150));
    painter.fillPath(outline, QColor(24, 10, 56));

    const QRectF box = all.boundingRect();
    for (const Letter& l : letters) {
        const TitleWord& word = Words[l.word];
        // The gradient spans the whole title's box, so tipped and lifted letters share one band of
        // colour.
        QLinearGradient fill(0, box.top(), 0, box.bottom());
        fill.setColorAt(0.0, word.top);
        fill.setColorAt(0.5, word.middle);
        fill.setColorAt(1.0, word.bottom);
        painter.fillPath(l.path, fill);
    }
    // a glossy shine over the upper half of the letters
    QPainterPath upper;
    upper.addRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.42));
    painter.fillPath(all.intersected(upper), QColor(255, 255, 255, 70));
    QPen rim(QColor(24, 10, 56), pixelSize * 0.025);
    rim.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(all, rim);
    painter.restore();
}

QImage Figure(const ObjectArt& art, int code, int scale)
{
    QImage small = art.Picture(code, false);
    // FastTransformation repeats pixels with no blending, so scale 4 turns 32 by 32 into 128 by
    // 128 with hard edges.
    return small.scaled(small.width() * scale, small.height() * scale, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

std::string PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) throw std::runtime_error("cannot encode a PNG picture");
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
