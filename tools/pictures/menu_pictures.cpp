#include "tools/pictures/menu_pictures.h"

#include "common/object_codes.h"
#include "tools/pictures/text_file.h"
#include "tools/pictures/title_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A transparent picture of the given size to paint on.
QImage Blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A menu button: a cream face with a gold rim and a glossy top, for the game's red captions.
QImage Button(int w, int h)
{
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF outer(1, 1, w - 2, h - 2);
    const double radius = h * 0.3;
    QPainterPath shape;
    shape.addRoundedRect(outer, radius, radius);
    p.fillPath(shape, QColor(28, 12, 52));

    QPainterPath rim;
    rim.addRoundedRect(outer.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    QLinearGradient gold(0, 0, 0, h);
    gold.setColorAt(0.0, QColor(255, 232, 140));
    gold.setColorAt(0.5, QColor(222, 160, 40));
    gold.setColorAt(1.0, QColor(140, 84, 12));
    p.fillPath(rim, gold);

    QPainterPath face;
    face.addRoundedRect(outer.adjusted(6, 6, -6, -6), radius - 6, radius - 6);
    QLinearGradient cream(0, 6, 0, h - 6);
    cream.setColorAt(0.0, QColor(255, 250, 226));
    cream.setColorAt(0.55, QColor(252, 234, 180));
    cream.setColorAt(1.0, QColor(232, 196, 120));
    p.fillPath(face, cream);

    QPainterPath shine;
    const QRectF top = outer.adjusted(10, 8, -10, -h * 0.52);
    shine.addRoundedRect(top, top.height() / 2, top.height() / 2);
    p.fillPath(shine, QColor(255, 255, 255, 110));
    p.end();
    return img;
}

// A level arrow: a round blue knob in a gold ring with a pale triangle pointing up or down.
QImage LevelArrow(bool up)
{
    const int size = 42;
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(size / 2.0, size / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 12, 52));
    p.drawEllipse(c, 20.5, 20.5);
    QLinearGradient gold(0, 0, 0, size);
    gold.setColorAt(0.0, QColor(255, 232, 140));
    gold.setColorAt(1.0, QColor(150, 92, 14));
    p.setBrush(gold);
    p.drawEllipse(c, 18.5, 18.5);
    QRadialGradient blue(c.x() - 5, c.y() - 6, 20);
    blue.setColorAt(0.0, QColor(120, 180, 255));
    blue.setColorAt(0.6, QColor(40, 96, 212));
    blue.setColorAt(1.0, QColor(16, 30, 110));
    p.setBrush(blue);
    p.drawEllipse(c, 15, 15);

    const double dir = up ? -1 : 1;
    QPolygonF tri;
    tri << QPointF(c.x(), c.y() + dir * 9) << QPointF(c.x() - 9.5, c.y() - dir * 6)
        << QPointF(c.x() + 9.5, c.y() - dir * 6);
    QPainterPath arrow;
    arrow.addPolygon(tri);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(28, 12, 52), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 240, 150));
    p.drawPath(arrow);
    p.end();
    return img;
}

// The title art above the menu's buttons: the name, with a chase of figures beneath it.
QImage Title(const ObjectArt& art)
{
    QImage img = Blank(690, 235);
    QPainter p(&img);
    PaintTitleText(p, QPointF(345, 82), 132);
    // player 1 fires at the creatures from the left, player 2 from the right
    const int parade[] = {ocPlayer1, ocP1Bullet3, ocAnt, ocDevil, ocCow, ocChigger, ocFrog, ocHorse,
                          ocPig, ocP2Bullet7, ocPlayer2};
    const int count = static_cast<int>(sizeof parade / sizeof parade[0]);
    const int scale = 2, step = 60;
    int x = (690 - (count - 1) * step - 32 * scale) / 2;
    for (int i = 0; i < count; ++i, x += step)
        p.drawImage(x, 235 - 32 * scale - 4, Figure(art, parade[i], scale));
    p.end();
    return img;
}

} // namespace

void MakeMenuPictures(const ObjectArt& art, const std::string& dataDir)
{
    const std::string menu = dataDir + "/Menu/";
    WriteBytes(menu + "WideButton.png", PngBytes(Button(317, 54)));
    WriteBytes(menu + "NarrowButton.png", PngBytes(Button(157, 54)));
    WriteBytes(menu + "LevelUp.png", PngBytes(LevelArrow(true)));
    WriteBytes(menu + "LevelDown.png", PngBytes(LevelArrow(false)));
    WriteBytes(menu + "Title.png", PngBytes(Title(art)));
}
