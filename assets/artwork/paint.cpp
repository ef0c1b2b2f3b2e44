// Paints every picture of the suite's programs into the folder given as the only
// argument. The pictures are drawn in code so that the suite carries no artwork from elsewhere;
// the build runs this once and compiles the results into the `artwork` resource library.

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <QtMath>

#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace
{

// One hue per menu picture; the strip and the small emblem of a picture share it.
struct Tint {
    // Used for the top of gradients and, mixed with paper, for pale grounds such as the strips and
    // the header row of a table.
    QColor light;
    // The hue at full strength: the middle of a tile, the edge band of a strip and the accent
    // lines under the titles.
    QColor base;
    // Serves as ink on paper and as the deep end of gradients; glyphs usually soften it by mixing
    // in some base or paper.
    QColor dark;
};

// Runs in step with `glyphs`: the same index selects the colours and the drawing, and main uses it
// for the number in the file names. Moving an entry means moving its partner too. Some pictures
// name an entry directly, such as tints[5] in importerBanner and tints[1] in bubble.
const Tint tints[6] = {
    {QColor(0x8b, 0xd6, 0x7a), QColor(0x3f, 0xa3, 0x45), QColor(0x1f, 0x5e, 0x24)}, // learn
    {QColor(0x74, 0xb9, 0xf2), QColor(0x25, 0x7c, 0xd4), QColor(0x12, 0x44, 0x8c)}, // test
    {QColor(0xff, 0xc2, 0x5c), QColor(0xef, 0x8a, 0x17), QColor(0x8a, 0x46, 0x05)}, // editor
    {QColor(0xc7, 0x8f, 0xe0), QColor(0x8a, 0x4b, 0xb8), QColor(0x4b, 0x22, 0x6e)}, // crib
    {QColor(0x6c, 0xcf, 0xc4), QColor(0x1d, 0x93, 0x88), QColor(0x0b, 0x52, 0x4b)}, // settings
    {QColor(0xf4, 0x8f, 0x86), QColor(0xd6, 0x45, 0x3d), QColor(0x7a, 0x1c, 0x17)}, // importer
};

// Opaque white, which doubles as the partner for lightening: mix(colour, paper, 0.86) leaves 14%
// of the colour.
const QColor paper(0xff, 0xff, 0xff);
const QColor paperShade(0xe8, 0xee, 0xf4);

// Straight interpolation of the four channels: t = 0 gives a, t = 1 gives b. Black and white at t
// = 0.25 give 0.25 in red, green and blue, a dark grey of about 64. Nothing clamps t, so keep it
// within 0 to 1. Alpha is blended as well, so two opaque colours give an opaque result.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill the parts left unpainted would hold
    // garbage instead of being transparent.
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter& p)
{
    // Render hints belong to the painter and not to the image, so a newly made painter needs this
    // call again, including the one drawWithShadow opens on its layer.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A closed outline through the points.
QPainterPath outline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& point : points) {
        // The first point has to open the path; a lineTo on an empty path would start from the
        // origin and add a stray corner at (0, 0). An empty list gives an empty path.
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A four-pointed star with points between its tips.
QPainterPath sparkle(QPointF centre, qreal tip, qreal between)
{
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        // Eight corners 45 degrees apart, starting straight up because y grows downwards; even
        // ones lie on the tip radius, odd ones on the inner radius. For centre (80, 18), tip 14
        // and between 5.5 the first corner is (80, 4) and the second about (83.9, 14.1).
        const qreal a = -M_PI / 2 + i * M_PI / 4;
        const qreal r = i % 2 ? between : tip;
        const QPointF q(centre.x() + std::cos(a) * r, centre.y() + std::sin(a) * r);
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    return star;
}

QFont font(const QString& family, qreal pixels, int weight = QFont::Bold)
{
    QFont f(family);
    // Sizes are in pixels, so lettering does not depend on the screen's dots per inch. Under a
    // scaled painter they are design units: 15 in a picture scaled by 0.88 comes out as 13.2
    // pixels. Qt rejects a pixel size of zero or less, hence the floor of 1.
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setWeight(QFont::Weight(weight));
    // Hinting would fit the letter shapes to whole pixels and upset their proportions when the
    // painter scales or rotates them.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A soft shadow under whatever `draw` paints, in an image of the given size.
void drawWithShadow(QPainter& target, QSize size, qreal offset, int alpha,
                    const std::function<void(QPainter&)>& draw)
{
    // The layer is later laid over the target at (0, 0), so `size` should be that of the target
    // image and the target painter should carry no transform. Callers therefore scale inside
    // `draw`, on the layer's own painter, which starts untransformed.
    QImage layer = canvas(size.width(), size.height());
    {
        // The inner block ends this painter before the layer is copied, so the copy below starts
        // from finished pixels.
        QPainter p(&layer);
        prepare(p);
        draw(p);
    }
    QImage shadow = layer;
    {
        QPainter p(&shadow);
        // SourceIn keeps the alpha already in the image and replaces the colour: a
        // half-transparent red edge pixel becomes half-transparent black. The result is the
        // silhouette of the drawing with its smooth edges. Painting here detaches `shadow` from
        // `layer`, which keeps its colours.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(0, 0, 0, 255));
    }
    target.save();
    // Shifts of the silhouette as multiples of `offset`. With an offset of 2.2 the copies land at
    // (0, 2.2), (-1.1, 1.1), (1.1, 1.1) and (0, 3.52), so the drawing needs about 1.6 offsets of
    // free room below it or the shadow is cut off.
    const qreal spread[][2] = {{0, 1.0}, {-0.5, 0.5}, {0.5, 0.5}, {0, 1.6}};
    for (const auto& s : spread) {
        // The copies build up where they overlap. With alpha 110 each has an opacity of about
        // 0.144, and four on top of one another reach about 0.46; near the rim fewer copies meet,
        // which gives the soft edge without a blur.
        target.setOpacity(alpha / 255.0 / 3.0);
        target.drawImage(QPointF(s[0] * offset, s[1] * offset), shadow);
    }
    // Brings the opacity back to what it was; otherwise the layer itself and whatever the caller
    // draws next would be faint too.
    target.restore();
    target.drawImage(QPointF(0, 0), layer);
}

// The rounded tile behind a menu picture, in a 100 x 100 design box.
void tile(QPainter& p, const Tint& t)
{
    // The box stops at 94 to leave room for the shadow. In menuPicture the lowest copy sits 0.025
    // * 1.6 = 4% of the size down, so with half the outline's width the shadow ends at 94 + 0.8 +
    // 4 = 98.8 of 100.
    const QRectF r(5, 4, 90, 90);
    QPainterPath shape;
    shape.addRoundedRect(r, 20, 20);

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, mix(t.light, paper, 0.15));
    fill.setColorAt(0.55, t.base);
    fill.setColorAt(1, mix(t.base, t.dark, 0.35));
    p.fillPath(shape, fill);

    // A gentle sheen on the upper half keeps the tile from looking flat.
    QPainterPath sheen;
    // Inset by 3 with a radius of 17 instead of 20, so its corners run parallel to the tile's. It
    // reaches from y = 7 to 48.4, and the gradient is fully transparent there, so no lower edge
    // shows.
    sheen.addRoundedRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.46), 17,
                         17);
    QLinearGradient gloss(sheen.boundingRect().topLeft(), sheen.boundingRect().bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(sheen, gloss);

    // The outline comes after both fills, which would otherwise cover its inner half.
    p.setPen(QPen(mix(t.dark, t.base, 0.3), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// Glyphs: drawn in the same 100 x 100 box, centred on the tile.

void glyphBook(QPainter& p, const Tint& t, bool small)
{
    const QColor ink = mix(t.dark, t.base, 0.2);
    // Cover peeking out under the pages.
    QPainterPath cover;
    // Reaches from x = 14 to 86 while the pages span 18 to 82, so painting it first leaves a dark
    // rim at the sides and the bottom.
    cover.moveTo(50, 38);
    cover.cubicTo(38, 30, 24, 30, 14, 34);
    cover.lineTo(14, 76);
    cover.cubicTo(26, 72, 38, 73, 50, 80);
    cover.cubicTo(62, 73, 74, 72, 86, 76);
    cover.lineTo(86, 34);
    cover.cubicTo(76, 30, 62, 30, 50, 38);
    cover.closeSubpath();
    p.fillPath(cover, mix(t.dark, QColor(0, 0, 0), 0.1));

    QPainterPath left;
    left.moveTo(50, 34);
    left.cubicTo(40, 26, 28, 25, 18, 28);
    left.lineTo(18, 71);
    left.cubicTo(29, 68, 40, 70, 50, 76);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(50, 34);
    right.cubicTo(60, 26, 72, 25, 82, 28);
    right.lineTo(82, 71);
    right.cubicTo(71, 68, 60, 70, 50, 76);
    right.closeSubpath();

    // Both page gradients run from the outer edge to x = 50, so the two pages darken towards the
    // spine and the book seems to open there.
    QLinearGradient lg(18, 0, 50, 0);
    lg.setColorAt(0, paper);
    lg.setColorAt(1, paperShade);
    p.fillPath(left, lg);
    QLinearGradient rg(82, 0, 50, 0);
    rg.setColorAt(0, paper);
    rg.setColorAt(1, paperShade);
    p.fillPath(right, rg);

    p.setPen(QPen(ink, small ? 3.2 : 2.4, Qt::SolidLine, Qt::RoundCap));
    const int lines = small ? 3 : 4;
    for (int i = 0; i < lines; ++i) {
        // Gives 38, 47 and 56 in the small picture, and 37, 44.5, 52 and 59.5 in the large one.
        // The lines bend upwards in the middle and end 2 units lower at the spine, following the
        // curve of the pages.
        const qreal y = small ? 38 + i * 9 : 37 + i * 7.5;
        const qreal sag = 2.5;
        QPainterPath l;
        l.moveTo(24, y);
        l.quadTo(34, y - sag, 44, y + 2);
        p.drawPath(l);
        QPainterPath r;
        r.moveTo(56, y + 2);
        r.quadTo(66, y - sag, 76, y);
        // The large picture leaves out the last line on the right page, like a paragraph that ends
        // early; the small one draws its three lines on both pages.
        if (!(i == lines - 1 && !small))
            p.drawPath(r);
    }
    p.setPen(QPen(mix(paperShade, ink, 0.35), 1.4));
    p.drawLine(QPointF(50, 35), QPointF(50, 75));

    // A ribbon bookmark.
    QPainterPath ribbon;
    // Painted after the text lines because it hangs over the right page; the point at y = 48
    // between the two ends at 52 makes the notch.
    ribbon.moveTo(62, 30);
    ribbon.lineTo(69, 29);
    ribbon.lineTo(69, 52);
    ribbon.lineTo(65.5, 48);
    ribbon.lineTo(62, 52);
    ribbon.closeSubpath();
    p.fillPath(ribbon, QColor(0xe5, 0x3e, 0x3e));
}

// Draws along the positive x axis from a tip at the origin and lets the painter move and turn the
// result about that tip. A negative angle raises the far end, because y grows downwards: -55 makes
// the pencil lean up to the right.
void pencil(QPainter& p, QPointF tip, qreal angleDeg, qreal length, qreal width)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    const qreal h = width / 2;
    const qreal cone = width * 1.5;
    // Wooden cone and graphite point.
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -h);
    wood.lineTo(cone, h);
    wood.closeSubpath();
    p.fillPath(wood, QColor(0xf3, 0xd2, 0x9e));
    QPainterPath lead;
    lead.moveTo(0, 0);
    // Both coordinates use the same factor 0.38, so the lead has the slope of the wood and fits
    // exactly into its point.
    lead.lineTo(cone * 0.38, -h * 0.38);
    lead.lineTo(cone * 0.38, h * 0.38);
    lead.closeSubpath();
    p.fillPath(lead, QColor(0x33, 0x33, 0x3a));
    // Body in two tones, then the ferrule and the eraser.
    const qreal body = length - cone - width * 1.6;
    p.fillRect(QRectF(cone, -h, body, h), QColor(0xff, 0xd0, 0x3a));
    p.fillRect(QRectF(cone, 0, body, h), QColor(0xf2, 0xa9, 0x1c));
    p.fillRect(QRectF(cone + body, -h, width * 0.6, width), QColor(0xb8, 0xc2, 0xcc));
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(cone + body + width * 0.6, -h, width, width), width * 0.3,
                          width * 0.3);
    eraser.addRect(QRectF(cone + body + width * 0.6, -h, width * 0.4, width));
    // The plain rectangle squares off the rounded corners next to the ferrule. It overlaps the
    // rounded one, and the default odd-even rule would leave a hole there.
    eraser.setFillRule(Qt::WindingFill);
    p.fillPath(eraser, QColor(0xf0, 0x7f, 0x9a));
    // Undoes the move and the turn, so the caller goes on in its own coordinates.
    p.restore();
}

void glyphTest(QPainter& p, const Tint& t, bool small)
{
    const QColor ink = t.dark;
    // Sheet with a clip at the top.
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(24, 20, 48, 64), 5, 5);
    p.fillPath(sheet, paper);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(37, 15, 22, 10), 3.5, 3.5);
    p.fillPath(clip, QColor(0x5a, 0x64, 0x70));

    const int rows = small ? 2 : 3;
    const qreal step = small ? 22 : 16;
    // The rows fall at 34 and 56 in the small picture, and at 32, 48 and 64 in the large one.
    const qreal top = small ? 34 : 32;
    for (int i = 0; i < rows; ++i) {
        const qreal y = top + i * step;
        const QRectF box(30, y - 5, 10, 10);
        p.setPen(QPen(ink, small ? 2.6 : 2.0));
        // Has to be empty for the box and also for the tick below: drawPath would otherwise fill
        // the open tick as a triangle.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 2, 2);
        // The last row stays open, a question still to be answered.
        if (i < rows - 1) {
            p.setPen(QPen(QColor(0x2e, 0xa0, 0x44), small ? 4.2 : 3.4, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(31.5, y);
            tick.lineTo(35, y + 4);
            tick.lineTo(42, y - 6);
            p.drawPath(tick);
        }
        p.setPen(QPen(mix(ink, paper, 0.35), small ? 3.6 : 3.0, Qt::SolidLine, Qt::RoundCap));
        // The last line stops at 56 instead of 64. In the large picture the left edge of the
        // pencil crosses y = 64 at about x = 64, so a full line would run into it.
        p.drawLine(QPointF(46, y), QPointF(i == rows - 1 ? 56 : 64, y));
    }
    // Comes last so that it lies over the sheet; its tip is at (58, 80), just inside the lower
    // edge at 84.
    pencil(p, QPointF(58, 80), -55, small ? 40 : 42, small ? 10 : 9);
}

void glyphEditor(QPainter& p, const Tint& t, bool small)
{
    const QRectF table(18, 22, 58, 54);
    QPainterPath sheet;
    sheet.addRoundedRect(table, 5, 5);
    p.fillPath(sheet, paper);
    // Header row in the tile's hue, like the fixed row of the word grid.
    p.save();
    // The header is a plain rectangle, so the clip cuts its upper corners to the sheet's rounding.
    // The save and restore around it confine the clip to this fill; the pen drawn later reaches
    // outside the sheet.
    p.setClipPath(sheet);
    p.fillRect(QRectF(table.left(), table.top(), table.width(), 13), mix(t.light, paper, 0.25));
    p.restore();

    p.setPen(QPen(mix(t.dark, paper, 0.25), small ? 2.4 : 1.8));
    const int rows = small ? 3 : 4;
    // The height below the 13-unit header is shared out evenly: 41 / 4 = 10.25 in the large
    // picture, 41 / 3 or about 13.7 in the small one. The loop's first line is the lower edge of
    // the header; the sheet's outline closes the last row.
    const qreal rowH = (table.height() - 13) / rows;
    for (int i = 0; i < rows; ++i) {
        const qreal y = table.top() + 13 + i * rowH;
        p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    }
    // About 42.4 in the large picture, where the right column is the wider one, and 47, the
    // middle, in the small one.
    const qreal colX = table.left() + table.width() * (small ? 0.5 : 0.42);
    p.drawLine(QPointF(colX, table.top()), QPointF(colX, table.bottom()));
    if (!small) {
        // Short word marks in the cells.
        p.setPen(QPen(mix(t.dark, paper, 0.55), 2.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < rows; ++i) {
            const qreal y = table.top() + 13 + i * rowH + rowH / 2;
            // Odd and even rows end at different distances from the column's edge, so the marks
            // look like words of different lengths.
            p.drawLine(QPointF(table.left() + 5, y), QPointF(colX - (i % 2 ? 9 : 5), y));
            p.drawLine(QPointF(colX + 5, y), QPointF(table.right() - (i % 2 ? 6 : 14), y));
        }
    }
    // Drawn after the header and the grid lines, so the border stays whole where their ends touch
    // it.
    p.setPen(QPen(mix(t.dark, t.base, 0.2), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);

    // A fountain pen resting across the lower right corner.
    p.save();
    // The origin is the blunt end of the pen. Turned by 125 degrees the x axis points down and to
    // the left, which takes the nib's end at x = 47 to about (57, 76.5), on the lower edge of the
    // sheet.
    p.translate(84, 38);
    p.rotate(125);
    const qreal w = small ? 11 : 10;
    QPainterPath barrel;
    barrel.addRoundedRect(QRectF(0, -w / 2, 34, w), w / 2, w / 2);
    p.fillPath(barrel, QColor(0x2f, 0x3a, 0x4a));
    p.fillRect(QRectF(8, -w / 2, 3, w), QColor(0xd9, 0xb4, 0x4a));
    QPainterPath nib;
    // Begins one unit inside the barrel, which ends at 34, so no gap opens between them.
    nib.moveTo(33, -w / 2 + 1);
    nib.lineTo(47, 0);
    nib.lineTo(33, w / 2 - 1);
    nib.closeSubpath();
    p.fillPath(nib, QColor(0xe6, 0xc2, 0x5a));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x1a), 1.2));
    p.drawLine(QPointF(36, 0), QPointF(46, 0));
    p.restore();
}

void glyphCrib(QPainter& p, const Tint& t, bool small)
{
    // Paper waiting at the top.
    p.fillRect(QRectF(32, 17, 36, 24), paper);
    // The printer body.
    QPainterPath body;
    // Covers the lowest 5 units of the waiting paper, from 36 to 41, so the sheet seems to stand
    // in the printer. The order of the two fills matters.
    body.addRoundedRect(QRectF(16, 36, 68, 30), 7, 7);
    QLinearGradient g(0, 36, 0, 66);
    g.setColorAt(0, QColor(0xf4, 0xf6, 0xf9));
    g.setColorAt(1, QColor(0xc9, 0xd1, 0xdb));
    p.fillPath(body, g);
    p.setPen(QPen(QColor(0x6b, 0x76, 0x84), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // Output slot and a lamp.
    p.fillRect(QRectF(26, 57, 48, 5), QColor(0x3c, 0x44, 0x50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xd9, 0x64));
    p.drawEllipse(QPointF(74, 45), 3.2, 3.2);
    // The printed crib sheet coming out.
    QPainterPath sheet;
    // The sheet begins at 59, inside the slot that spans 57 to 62. The strip of slot left above it
    // makes the paper appear to come from within.
    sheet.moveTo(29, 59);
    sheet.lineTo(71, 59);
    sheet.lineTo(71, 86);
    sheet.lineTo(29, 86);
    sheet.closeSubpath();
    p.fillPath(sheet, paper);
    p.setPen(QPen(mix(t.dark, paper, 0.2), small ? 3.0 : 2.2, Qt::SolidLine, Qt::RoundCap));
    const int lines = small ? 2 : 3;
    for (int i = 0; i < lines; ++i) {
        const qreal y = small ? 68 + i * 9 : 66 + i * 6.5;
        // The last line ends early at 54, like the end of a text.
        p.drawLine(QPointF(34, y), QPointF(i == lines - 1 ? 54 : 66, y));
    }
}

void glyphSettings(QPainter& p, const Tint& t, bool small)
{
    // Builds a wheel as one outline, with four corners per tooth, and then cuts out the hub.
    // `outer` and `inner` are the radii at the tips and at the roots, and `phase` turns the whole
    // wheel in radians. At least one tooth is needed, since the pitch divides by `teeth`.
    auto gear = [](QPointF c, qreal outer, qreal inner, qreal hole, int teeth, qreal phase) {
        QPainterPath path;
        // The pitch, in radians. Nine teeth make it 40 degrees, so a tooth at angle 0 has its feet
        // at -12 and +12, and the next one begins at 28; the straight line between 12 and 28 is
        // the root.
        const qreal step = 2 * M_PI / teeth;
        for (int i = 0; i < teeth; ++i) {
            const qreal a = phase + i * step;
            // Each tooth: a flat top spanning 40% of the pitch, sloped flanks.
            const qreal pts[][2] = {{a - step * 0.30, inner},
                                    {a - step * 0.17, outer},
                                    {a + step * 0.17, outer},
                                    {a + step * 0.30, inner}};
            for (int k = 0; k < 4; ++k) {
                const QPointF q(c.x() + std::cos(pts[k][0]) * pts[k][1],
                                c.y() + std::sin(pts[k][0]) * pts[k][1]);
                // Starting a new subpath for each tooth would split the wheel into separate
                // pieces, so just the very first corner moves and the rest continue the outline.
                if (i == 0 && k == 0)
                    path.moveTo(q);
                else
                    path.lineTo(q);
            }
        }
        path.closeSubpath();
        QPainterPath ring;
        ring.addEllipse(c, hole, hole);
        // A real hole and not a painted disc, so the tile shows through the hub.
        return path.subtracted(ring);
    };
    const QColor steel = paper;
    // The centres of the two large-picture wheels are about 38.4 units apart while their outer
    // radii add up to 45, so the teeth reach into one another. The small wheel is painted later
    // and lies on top.
    const QPainterPath big = gear(QPointF(42, 54), 30, 23, 9, 9, 0.0);
    QRadialGradient shade(QPointF(38, 46), 36);
    shade.setColorAt(0, steel);
    shade.setColorAt(1, QColor(0xdc, 0xe4, 0xec));
    p.fillPath(big, shade);
    p.setPen(QPen(mix(t.dark, paper, 0.5), small ? 2.2 : 1.6));
    p.setBrush(Qt::NoBrush);
    // A decorative ring between the hub at radius 9 and the roots at 23.
    p.drawEllipse(QPointF(42, 54), 15, 15);
    if (!small) {
        const QPainterPath little = gear(QPointF(72, 30), 15, 11, 4.5, 7, 0.2);
        p.fillPath(little, QColor(0xff, 0xe0, 0x8a));
    } else {
        // Six teeth instead of seven and slightly larger radii keep the teeth apart when the
        // picture is only 37 pixels wide.
        const QPainterPath little = gear(QPointF(73, 28), 16, 11.5, 5, 6, 0.2);
        p.fillPath(little, QColor(0xff, 0xe0, 0x8a));
    }
}

void glyphImporter(QPainter& p, const Tint& t, bool small)
{
    // The target dictionary: a document with a folded corner.
    const qreal l = 38, top = 16, w = 46, h = 68, fold = 14;
    QPainterPath doc;
    doc.moveTo(l, top);
    doc.lineTo(l + w - fold, top);
    doc.lineTo(l + w, top + fold);
    doc.lineTo(l + w, top + h);
    doc.lineTo(l, top + h);
    doc.closeSubpath();
    p.fillPath(doc, paper);
    QPainterPath ear;
    // This triangle and the cut corner of the document share the diagonal, so together they fill
    // the full rectangle again.
    ear.moveTo(l + w - fold, top);
    ear.lineTo(l + w - fold, top + fold);
    ear.lineTo(l + w, top + fold);
    ear.closeSubpath();
    p.fillPath(ear, QColor(0xcf, 0xd8, 0xe2));

    // Lettering of 15 units would be under 6 pixels high at a size of 37, so the small picture
    // shows three thick lines in place of the extension.
    if (small) {
        p.setPen(QPen(mix(t.dark, paper, 0.2), 3.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const qreal y = top + 30 + i * 11;
            p.drawLine(QPointF(l + 18, y), QPointF(l + w - 7, y));
        }
    } else {
        // The file's extension, as the learner will see it in the folder.
        const QFont f = font(u"DejaVu Sans"_s, 15);
        p.setFont(f);
        p.setPen(t.dark);
        p.drawText(QRectF(l + 2, top + 48, w - 2, 18), Qt::AlignCenter, u".qvd"_s);
        p.setPen(QPen(mix(t.dark, paper, 0.45), 2.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const qreal y = top + 22 + i * 8;
            // Starts at x = 56, level with the arrow's tip, and the third line is shorter by 9.
            p.drawLine(QPointF(l + 18, y), QPointF(l + w - (i == 2 ? 16 : 7), y));
        }
    }

    // A bold arrow heading into the document.
    QPainterPath arrow;
    // `shaft` is half the thickness of the arrow's stem. The head reaches 10 further on either
    // side, which makes 17 in the large picture and 18 in the small one, so the gradient over y -
    // 18 to y + 18 covers both.
    const qreal y = small ? 52 : 46, shaft = small ? 8 : 7;
    arrow.moveTo(10, y - shaft);
    arrow.lineTo(36, y - shaft);
    arrow.lineTo(36, y - shaft - 10);
    arrow.lineTo(56, y);
    arrow.lineTo(36, y + shaft + 10);
    arrow.lineTo(36, y + shaft);
    arrow.lineTo(10, y + shaft);
    arrow.closeSubpath();
    QLinearGradient g(0, y - 18, 0, y + 18);
    g.setColorAt(0, QColor(0xff, 0xe2, 0x6a));
    g.setColorAt(1, QColor(0xf5, 0xb0, 0x1e));
    p.fillPath(arrow, g);
    // Miter joins keep the corners of the head pointed.
    p.setPen(QPen(QColor(0xa8, 0x6a, 0x00), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}

using Glyph = void (*)(QPainter&, const Tint&, bool);
// The order must match `tints`; see there. The functions share one signature so that a picture can
// be chosen by index.
const Glyph glyphs[6] = {glyphBook, glyphTest,     glyphEditor,
                         glyphCrib, glyphSettings, glyphImporter};

// Valid indices are 0 to 5, and nothing checks them. `small` changes just the drawing of the
// glyph, not the size: practice banners draw the heavier version at 47 pixels as well.
QImage menuPicture(int size, int index, bool small)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    const qreal scale = size / 100.0;
    // The offset is in pixels of the finished image and so has to grow with it: 2.2 at size 88,
    // about 0.9 at 37. The scaling happens on q, because p must stay in pixels for drawWithShadow.
    drawWithShadow(p, img.size(), size * 0.025, 110, [&](QPainter& q) {
        q.scale(scale, scale);
        tile(q, tints[index]);
    });
    // A second pass with its own layer, so the glyph casts a shadow on the tile. Drawn in the same
    // pass it would only merge into the tile's silhouette.
    drawWithShadow(p, img.size(), size * 0.018, 120, [&](QPainter& q) {
        q.scale(scale, scale);
        glyphs[index](q, tints[index], small);
    });
    return img;
}

// The learning picture of the practice settings dialog: the book with a spark of insight.
QImage learnPicture()
{
    QImage img = menuPicture(64, 0, false);
    QPainter p(&img);
    prepare(p);
    // Repeats the scale menuPicture used for size 64, so the star is placed in the same 100 x 100
    // box. Changing one of the two numbers means changing the other.
    p.scale(0.64, 0.64);
    const QPainterPath star = sparkle(QPointF(80, 18), 14, 5.5);
    p.fillPath(star, QColor(0xff, 0xd7, 0x3a));
    p.setPen(QPen(QColor(0xb0, 0x78, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
    return img;
}

QImage helpPicture()
{
    const int size = 48;
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    // Here the coordinates are pixels, without a design box. The circle ends at about y = 44.1 and
    // its lowest shadow at 46, within the 48 available.
    drawWithShadow(p, img.size(), 1.2, 110, [&](QPainter& q) {
        const QPointF c(24, 23);
        QRadialGradient g(QPointF(19, 16), 26);
        g.setColorAt(0, QColor(0x7d, 0xc0, 0xff));
        g.setColorAt(1, QColor(0x1f, 0x6f, 0xd0));
        q.setPen(QPen(QColor(0x14, 0x4c, 0x96), 1.2));
        q.setBrush(g);
        q.drawEllipse(c, 20.5, 20.5);
        q.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(c, 18, 18);
        q.setFont(font(u"DejaVu Sans"_s, 30));
        q.setPen(Qt::white);
        // The text box is centred on (24, 23), the centre of the circle.
        q.drawText(QRectF(0, 1, size, 44), Qt::AlignCenter, u"?"_s);
    });
    return img;
}

QImage strip(int index)
{
    const Tint& t = tints[index];
    QImage img = canvas(131, 37);
    QPainter p(&img);
    prepare(p);
    // Inset by half a pixel, so the one-pixel outline covers whole pixels instead of being smeared
    // over two.
    const QRectF r(0.5, 0.5, 130, 36);
    QPainterPath shape;
    shape.addRoundedRect(r, 9, 9);
    // Light enough for dark bold text at 8-9 pt on every strip.
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, mix(t.light, paper, 0.86));
    fill.setColorAt(1, mix(t.light, paper, 0.62));
    p.fillPath(shape, fill);
    // A band of the picture's hue on the left edge ties the caption to its picture.
    p.save();
    // Makes the square band follow the rounded corners on the left. It is drawn before the
    // outline, which then runs over it unbroken.
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, 4, 37), t.base);
    p.restore();
    p.setPen(QPen(mix(t.base, paper, 0.35), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return img;
}

QImage icon()
{
    const int size = 64;
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    const qreal s = size / 100.0;
    drawWithShadow(p, img.size(), 1.6, 110, [&](QPainter& q) {
        q.scale(s, s);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(5, 4, 90, 90), 22, 22);
        QLinearGradient g(0, 4, 0, 94);
        g.setColorAt(0, QColor(0x4f, 0xb3, 0xe8));
        g.setColorAt(1, QColor(0x1c, 0x5f, 0xae));
        q.fillPath(shape, g);
        q.setPen(QPen(QColor(0x12, 0x44, 0x80), 1.6));
        q.setBrush(Qt::NoBrush);
        q.drawPath(shape);
    });
    // Both bubbles share one layer and therefore one silhouette: together they cast a shadow on
    // the tile, but the front one casts none on the back one.
    drawWithShadow(p, img.size(), 1.2, 120, [&](QPainter& q) {
        q.scale(s, s);
        // Two speech bubbles: one language answering the other.
        QPainterPath back;
        back.addRoundedRect(QRectF(42, 16, 42, 32), 10, 10);
        QPainterPath backTail;
        backTail.moveTo(70, 46);
        backTail.lineTo(78, 56);
        backTail.lineTo(60, 47);
        // The tail overlaps the bubble. Adding it as a second subpath would leave a hole there
        // under the odd-even rule; the union gives one solid shape.
        back = back.united(backTail);
        q.fillPath(back, QColor(0xff, 0xd8, 0x5a));
        q.setFont(font(u"DejaVu Sans"_s, 20));
        q.setPen(QColor(0x7a, 0x4a, 0x00));
        q.drawText(QRectF(42, 14, 42, 32), Qt::AlignCenter, u"Aa"_s);

        QPainterPath front;
        // Painted after the back bubble and its letters, so it covers their lower left part where
        // the two overlap.
        front.addRoundedRect(QRectF(14, 36, 50, 40), 12, 12);
        QPainterPath tail;
        tail.moveTo(24, 72);
        tail.lineTo(18, 86);
        tail.lineTo(38, 75);
        front = front.united(tail);
        q.fillPath(front, Qt::white);
        q.setFont(font(u"DejaVu Sans"_s, 30));
        q.setPen(QColor(0x1c, 0x5f, 0xae));
        q.drawText(QRectF(14, 35, 50, 40), Qt::AlignCenter, u"Q"_s);
    });
    return img;
}

QImage background()
{
    const int w = 640, h = 440;
    // Needs no transparent fill, since the opaque gradient covers the whole image.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    prepare(p);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xf4, 0xf9, 0xff));
    sky.setColorAt(1, QColor(0xe2, 0xee, 0xf8));
    p.fillRect(img.rect(), sky);

    // Faint letters of several languages, scattered evenly so no spot looks busy.
    const QString letters = u"AaČčßñЖçøŘéÜλüšŽąłõ"_s;
    p.setFont(font(u"DejaVu Serif"_s, 26, QFont::Normal));
    // A fixed start value makes the scatter come out the same on every run.
    quint32 seed = 7;
    auto next = [&seed](int range) {
        // A linear congruential step; the unsigned product wraps at 32 bits by definition. The
        // upper half is used because the low bits of such a generator repeat quickly. From seed 7
        // the first step gives 3429651764, whose upper half is 52332, and next(18) returns 52332 %
        // 18 = 6.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(range));
    };
    int k = 0;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 9; ++col) {
            // A grid of 74 pixels with odd rows shifted by half a step and a jitter of -9 to +8.
            // The very first x is 0 + 6 - 9 = -3, so letters may be cut by the edge of the
            // picture.
            const qreal x = col * 74 + (row % 2 ? 37 : 0) + next(18) - 9;
            const qreal y = 40 + row * 74 + next(18) - 9;
            const int angle = next(40) - 20;
            // The letter and the three random numbers are taken before the test below skips a
            // cell. Changing the clear area therefore leaves the remaining letters where they are.
            const QChar letter = letters.at(k++ % letters.size());
            // The title keeps a clean ground.
            if (x < 280 && y < 120)
                continue;
            p.save();
            p.translate(x, y);
            p.rotate(angle);
            // Alpha 16 of 255 is about 6%, just enough to be seen against the pale sky.
            p.setPen(QColor(0x3a, 0x6e, 0xa8, 16));
            p.drawText(QPointF(0, 0), letter);
            p.restore();
        }
    }

    // A soft wave along the bottom edge.
    QPainterPath wave;
    wave.moveTo(0, h - 46);
    wave.cubicTo(170, h - 78, 360, h - 10, w, h - 58);
    wave.lineTo(w, h);
    wave.lineTo(0, h);
    wave.closeSubpath();
    // Starts above the crest, whose highest control point is h - 78, so the wave stays within the
    // gradient. Both ends are translucent, and letters under the wave still show through.
    QLinearGradient wg(0, h - 80, 0, h);
    wg.setColorAt(0, QColor(0xbf, 0xdc, 0xf2, 150));
    wg.setColorAt(1, QColor(0xa9, 0xcf, 0xee, 190));
    p.fillPath(wave, wg);
    QPainterPath wave2;
    wave2.moveTo(0, h - 24);
    wave2.cubicTo(200, h - 4, 420, h - 60, w, h - 30);
    wave2.lineTo(w, h);
    wave2.lineTo(0, h);
    wave2.closeSubpath();
    p.fillPath(wave2, QColor(0x98, 0xc4, 0xea, 120));

    // Title and subtitle in the top-left corner.
    const QFont title = font(u"DejaVu Sans"_s, 38);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255, 220));
    // The white copy goes first, one pixel to the right and two down, so it remains visible as a
    // light edge below the dark letters.
    p.drawText(QPointF(25, 58), u"Quorvil"_s);
    p.setPen(QColor(0x1c, 0x4f, 0x8c));
    p.drawText(QPointF(24, 56), u"Quorvil"_s);
    // Measured instead of assumed, because the font actually found on the building machine may be
    // wider or narrower; the accent line then keeps pace with the title.
    const qreal titleWidth = QFontMetricsF(title).horizontalAdvance(u"Quorvil"_s);
    p.setFont(font(u"DejaVu Sans"_s, 14, QFont::Normal));
    p.setPen(QColor(0x4a, 0x66, 0x86));
    p.drawText(QPointF(27, 80), u"slovní zásoba cizího jazyka"_s);
    // An accent line under the title in the menu's hues.
    for (int i = 0; i < 6; ++i) {
        // The line is 60 pixels longer than the title. A title 180 wide gives segments of 240 / 6
        // = 40, each a bar of 37 followed by a gap of 3.
        const qreal seg = (titleWidth + 60) / 6.0;
        p.setPen(Qt::NoPen);
        p.setBrush(tints[i].base);
        p.drawRoundedRect(QRectF(26 + i * seg, 90, seg - 3, 4), 2, 2);
    }
    return img;
}

// The ground of a dark banner: the hue deepening to the left, a sheen along the top.
void bannerGround(QPainter& p, const QRect& r, const Tint& t, const QColor& rightEnd)
{
    // Both gradients run from 0 to the width or height and ignore the corner of r, so they fit a
    // rectangle that starts at (0, 0), as the image rectangles passed here do.
    QLinearGradient g(0, 0, r.width(), 0);
    g.setColorAt(0, t.dark);
    g.setColorAt(0.55, t.base);
    g.setColorAt(1, rightEnd);
    p.fillRect(r, g);
    QLinearGradient gloss(0, 0, 0, r.height());
    // Laid over the hue: white fading out by the middle, then black coming in towards the bottom,
    // which makes the flat colour look rounded.
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(r, gloss);
}

// A banner's title in white with a soft drop shadow, and a smaller line under it.
void bannerTitle(QPainter& p, QPointF at, qreal pixels, const QString& title,
                 const QString& subtitle)
{
    // `at` is the left end of the title's baseline, not its top corner; the subtitle's baseline
    // lies 15 below. At (16, 31) that is 46, inside a banner 53 high. The painter is left with the
    // subtitle's font and pen, so later text has to set its own.
    p.setFont(font(u"DejaVu Sans"_s, pixels));
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(at + QPointF(1, 1.5), title);
    p.setPen(Qt::white);
    p.drawText(at, title);
    p.setFont(font(u"DejaVu Sans"_s, 11, QFont::Normal));
    p.setPen(QColor(255, 255, 255, 225));
    p.drawText(at + QPointF(2, 15), subtitle);
}

// The importer's banner: the title and a word list turning into a dictionary.
QImage importerBanner()
{
    const int w = 403, h = 53;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    prepare(p);
    const Tint& t = tints[5];
    // Blending over halfway towards orange at the right end leads the red hue into the warm colour
    // of the arrow.
    bannerGround(p, img.rect(), t, mix(t.base, QColor(0xf5, 0xa6, 0x23), 0.55));
    bannerTitle(p, QPointF(16, 31), 26, u"Importer"_s, u"slovníky pro Quorvil"_s);

    // The CSV word list: a little table with semicolons.
    auto drawSheet = [&](const QRectF& r, const QString& label, bool grid) {
        QPainterPath s;
        s.addRoundedRect(r, 3, 3);
        // A shifted, translucent copy of the shape is the whole shadow here; the sheets are
        // painted straight on the banner without a layer.
        p.fillPath(s.translated(1, 1.5), QColor(0, 0, 0, 60));
        p.fillPath(s, paper);
        p.setFont(font(u"DejaVu Sans"_s, 9));
        p.setPen(t.dark);
        p.drawText(QRectF(r.left(), r.top() + 2, r.width(), 11), Qt::AlignCenter, label);
        p.setPen(QPen(mix(t.dark, paper, 0.5), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            // For the sheets at y = 7 the lines fall at 25, 32 and 39, below the label, which
            // takes the top 13 pixels.
            const qreal y = r.top() + 18 + i * 7;
            if (grid) {
                // In the sheet from 262 to 302 the centre is 282, so the halves run from 267 to
                // 278 and from 286 to 297, leaving 4 pixels free on either side of the rule.
                p.drawLine(QPointF(r.left() + 5, y), QPointF(r.center().x() - 4, y));
                p.drawLine(QPointF(r.center().x() + 4, y), QPointF(r.right() - 5, y));
            } else {
                p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - (i == 1 ? 10 : 5), y));
            }
        }
        if (grid) {
            // Field separators, drawn as a column rule between the two word columns.
            p.setPen(QPen(t.base, 1.2, Qt::DotLine));
            p.drawLine(QPointF(r.center().x(), r.top() + 14),
                       QPointF(r.center().x(), r.bottom() - 4));
        }
    };
    drawSheet(QRectF(262, 7, 40, 39), u"CSV"_s, true);
    drawSheet(QRectF(346, 7, 40, 39), u".qvd"_s, false);

    QPainterPath arrow;
    // Half the banner's height and also the middle of the sheets, which span 7 to 46. The arrow
    // runs from 309 to 339, 7 pixels clear of both.
    const qreal y = 26.5;
    arrow.moveTo(309, y - 3.5);
    arrow.lineTo(327, y - 3.5);
    arrow.lineTo(327, y - 9);
    arrow.lineTo(339, y);
    arrow.lineTo(327, y + 9);
    arrow.lineTo(327, y + 3.5);
    arrow.lineTo(309, y + 3.5);
    arrow.closeSubpath();
    p.fillPath(arrow.translated(0.8, 1.2), QColor(0, 0, 0, 60));
    p.fillPath(arrow, QColor(0xff, 0xe2, 0x6a));
    return img;
}

// The practice window's top banner: learning in the book's green, a test in the sheet's blue.
// The right end stays plain, for the countdown meter that stands there.
QImage practiceBanner(int index, const QString& title)
{
    const int w = 480, h = 53;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    prepare(p);
    const Tint& t = tints[index];
    bannerGround(p, img.rect(), t, mix(t.base, t.light, 0.5));

    drawWithShadow(p, img.size(), 1.2, 110, [&](QPainter& q) {
        // Moving before scaling keeps the (6, 3) in pixels. The glyph's 100-unit box then covers
        // 47 pixels, from x = 6 to 53, and the title starts at 58, just past it.
        q.translate(6, 3);
        q.scale(0.47, 0.47);
        glyphs[index](q, t, true);
    });

    bannerTitle(p, QPointF(58, 30), 24, title, u"Quorvil"_s);
    return img;
}

// The results window's banner: light, because its own labels stand on it in dark grey; three
// bars in the colours of the result classes at the left.
QImage resultsBanner()
{
    const int w = 631, h = 53;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, mix(tints[1].light, paper, 0.55));
    g.setColorAt(0.6, mix(tints[1].light, paper, 0.82));
    g.setColorAt(1, mix(tints[1].light, paper, 0.7));
    p.fillRect(img.rect(), g);
    QLinearGradient gloss(0, 0, 0, h);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), gloss);

    drawWithShadow(p, img.size(), 1.0, 90, [&](QPainter& q) {
        const QColor classes[] = {QColor(173, 233, 111), QColor(255, 214, 105),
                                  QColor(255, 93, 93)};
        const qreal heights[] = {30, 21, 12};
        for (int i = 0; i < 3; ++i) {
            // Subtracting the height from 42 makes the bars stand on a common foot, with tops at
            // 12, 21 and 30. A width of 9 in steps of 11 leaves gaps of 2.
            const QRectF bar(8 + i * 11, 42 - heights[i], 9, heights[i]);
            q.setPen(QPen(mix(classes[i], QColor(0, 0, 0), 0.35), 1.0));
            q.setBrush(classes[i]);
            q.drawRoundedRect(bar, 2, 2);
        }
        q.setPen(QPen(QColor(0x5a, 0x64, 0x70), 1.4, Qt::SolidLine, Qt::RoundCap));
        // Drawn after the bars, so their lower outlines disappear under the base line.
        q.drawLine(QPointF(5, 43), QPointF(43, 43));
    });

    // The menu's hues along the bottom edge, as under the main menu's title.
    for (int i = 0; i < 6; ++i) {
        // Kept as a fraction, about 105.2, so the sixth piece ends exactly at 631; whole pixels
        // would leave a remainder at the right.
        const qreal seg = w / 6.0;
        p.fillRect(QRectF(i * seg, h - 3, seg, 3), tints[i].base);
    }
    return img;
}

// The speech bubble beside the question and the answer; lit while the pointer is on it.
QImage bubble(bool lit)
{
    const int size = 24;
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    drawWithShadow(p, img.size(), 0.8, 100, [&](QPainter& q) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(1.5, 2.5, 21, 15), 5, 5);
        QPainterPath tail;
        tail.moveTo(6, 16);
        tail.lineTo(4.5, 22);
        tail.lineTo(12, 16);
        tail.closeSubpath();
        // The tail starts at y = 16, inside the bubble that ends at 17.5. After the union the
        // outline runs around both, with no line across the joint.
        shape = shape.united(tail);
        const Tint& t = tints[1];
        if (lit) {
            QLinearGradient g(0, 2, 0, 18);
            g.setColorAt(0, QColor(0xff, 0xe8, 0x8a));
            g.setColorAt(1, QColor(0xff, 0xc8, 0x3a));
            q.fillPath(shape, g);
            q.setPen(QPen(QColor(0xb0, 0x78, 0x00), 1.1));
        } else {
            q.fillPath(shape, paper);
            q.setPen(QPen(mix(t.base, paper, 0.3), 1.1));
        }
        q.setBrush(Qt::NoBrush);
        q.drawPath(shape);

        // A speaker with its sound waves.
        const QColor ink = lit ? QColor(0x7a, 0x4a, 0x00) : t.dark;
        QPainterPath speaker;
        speaker.moveTo(6, 8);
        speaker.lineTo(8.5, 8);
        speaker.lineTo(11.5, 5.5);
        speaker.lineTo(11.5, 14.5);
        speaker.lineTo(8.5, 12);
        speaker.lineTo(6, 12);
        speaker.closeSubpath();
        q.fillPath(speaker, ink);
        q.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at -50 and sweeping 100 gives the right-hand side of the ellipse, facing away
        // from the speaker.
        q.drawArc(QRectF(10, 6.5, 5, 7), -50 * 16, 100 * 16);
        // The lit bubble gets a second, wider wave. Both rectangles have their middle at y = 10,
        // so the waves are centred on the speaker.
        if (lit)
            q.drawArc(QRectF(10, 4, 9, 12), -50 * 16, 100 * 16);
    });
    return img;
}

// The marks beside the answer: wrong, and partly right.
QImage answerMark(bool wrong)
{
    const int size = 18;
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    drawWithShadow(p, img.size(), 0.8, 100, [&](QPainter& q) {
        const QPointF c(9, 8.5);
        // Its centre lies up and to the left of the circle's, so the light seems to fall from
        // there.
        QRadialGradient g(QPointF(7, 6), 10);
        if (wrong) {
            g.setColorAt(0, QColor(0xf4, 0x8f, 0x86));
            g.setColorAt(1, QColor(0xc8, 0x2e, 0x26));
            q.setPen(QPen(QColor(0x7a, 0x1c, 0x17), 1.0));
        } else {
            g.setColorAt(0, QColor(0xff, 0xe2, 0x6a));
            g.setColorAt(1, QColor(0xe0, 0x9a, 0x10));
            q.setPen(QPen(QColor(0x8a, 0x5a, 0x05), 1.0));
        }
        q.setBrush(g);
        q.drawEllipse(c, 7.5, 7.5);
        q.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (wrong) {
            q.drawLine(QPointF(6, 5.5), QPointF(12, 11.5));
            q.drawLine(QPointF(12, 5.5), QPointF(6, 11.5));
        } else {
            // Half a tick: the answer was on its way.
            QPainterPath tick;
            tick.moveTo(5.5, 9);
            tick.lineTo(8, 11.5);
            tick.lineTo(10.5, 8.5);
            q.drawPath(tick);
            // A fainter dotted stroke continues from the end of the tick towards where a full one
            // would go.
            q.setPen(QPen(QColor(255, 255, 255, 140), 2.0, Qt::DotLine, Qt::RoundCap));
            q.drawLine(QPointF(11, 8), QPointF(13, 5.5));
        }
    });
    return img;
}

// The editor's toolbar pictures, 16 by 16 pixels, drawn on the pixel grid so that thin lines
// stay sharp.
const QColor ink(0x33, 0x3d, 0x4a);
// Lighter than `ink`, so rules and text lines inside a picture stay behind its outline.
const QColor sheetLine(0x8a, 0x96, 0xa6);

void page(QPainter& p, const QRectF& r, const QColor& fill = paper)
{
    // Size of the turned-down corner: the outline cuts it off diagonally, and the two short lines
    // at the end draw the flap. Callers place the rectangle on half pixels, which keeps the
    // one-pixel border sharp.
    const qreal fold = 3.5;
    const QPainterPath shape = outline({r.topLeft(),
                                        {r.right() - fold, r.top()},
                                        {r.right(), r.top() + fold},
                                        r.bottomRight(),
                                        r.bottomLeft()});
    p.fillPath(shape, fill);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void textLines(QPainter& p, qreal left, qreal right, qreal top, int count)
{
    p.setPen(QPen(sheetLine, 1));
    // Lines are 2 pixels apart, and the odd ones are 2 shorter for a ragged edge. With top 8.5 and
    // count 3 they lie at 8.5, 10.5 and 12.5; a `top` on a half pixel keeps them crisp.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 2), QPointF(right - (i % 2 ? 2 : 0), top + i * 2));
}

// A small table of the editor's grid: a header row and two rows of cells.
void miniTable(QPainter& p, const QRectF& r, const Tint& t)
{
    p.fillRect(r, paper);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), mix(t.light, paper, 0.2));
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(QPen(sheetLine, 1));
    // The - 1 stops before the bottom border, which is already drawn in ink. For a top of 1.5 and
    // a height of 9 the rules are at 4.5 and 7.5, while 10.5 is the border itself.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // Rounding the half width keeps the column rule on a half pixel when the left edge is on one:
    // 0.5 + 6 = 6.5 for a width of 12, and the same for 11.
    const qreal x = r.left() + qRound(r.width() / 2.0);
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

void badge(QPainter& p, const QPointF& centre, const QColor& colour, bool plus)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 4, 4);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap));
    // The horizontal bar serves both signs; plus adds the vertical one. Flat caps keep the bar at
    // 4.4 pixels within the disc of radius 4.
    p.drawLine(centre + QPointF(-2.2, 0), centre + QPointF(2.2, 0));
    if (plus)
        p.drawLine(centre + QPointF(0, -2.2), centre + QPointF(0, 2.2));
}

// Chooses the drawing by name. A name without a branch here yields a fully transparent picture,
// which still has the size that save checks.
QImage toolPicture(const QString& name)
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    prepare(p);
    const Tint& editor = tints[2];
    if (name == u"find") {
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        // The handle goes first, so the rim of the lens covers its upper end.
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        p.setPen(QPen(ink, 1.3));
        p.setBrush(QColor(0xd8, 0xec, 0xff));
        p.drawEllipse(QPointF(6.5, 6.5), 4.6, 4.6);
        p.setPen(QPen(QColor(255, 255, 255, 230), 1.1, Qt::SolidLine, Qt::RoundCap));
        // From 100 to 170 degrees, the upper left of the lens, where a reflection would sit.
        p.drawArc(QRectF(3.6, 3.6, 5.8, 5.8), 100 * 16, 70 * 16);
    } else if (name == u"new") {
        page(p, QRectF(3.5, 1.5, 9, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xc8, 0x2a));
        p.drawPath(sparkle(QPointF(12, 4), 3.6, 1.4));
    } else if (name == u"open") {
        const QPainterPath back =
            outline({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}});
        p.fillPath(back, QColor(0xe3, 0xa8, 0x2b));
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x08), 1));
        // No brush has been set on this new painter, so drawPath strokes the outline without
        // filling it again.
        p.drawPath(back);
        const QPainterPath front = outline({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}});
        // The slanted front covers the back from y = 7.5 down; what is left above it is the tab
        // and the rear wall.
        p.fillPath(front, QColor(0xff, 0xd2, 0x6a));
        p.drawPath(front);
    } else if (name == u"save") {
        const QPainterPath disk =
            outline({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}});
        p.fillPath(disk, QColor(0x2f, 0x6f, 0xc4));
        p.setPen(QPen(QColor(0x16, 0x3d, 0x78), 1));
        p.drawPath(disk);
        p.fillRect(QRectF(4, 2, 7, 4.5), QColor(0xe8, 0xee, 0xf4));
        p.fillRect(QRectF(8.5, 2.5, 1.5, 3), QColor(0x16, 0x3d, 0x78));
        p.fillRect(QRectF(3.5, 8.5, 9, 5.5), paper);
        textLines(p, 5, 11, 10.5, 2);
    } else if (name == u"cut") {
        p.setPen(QPen(QColor(0x9a, 0xa6, 0xb4), 1.4, Qt::SolidLine, Qt::RoundCap));
        // The blades cross at about (8, 6), so each one ends at the ring on the opposite side.
        p.drawLine(QPointF(5, 1.5), QPointF(10.5, 10));
        p.drawLine(QPointF(11, 1.5), QPointF(5.5, 10));
        p.setPen(QPen(QColor(0xc6, 0x2d, 0x2d), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 12), 2.6, 2.6);
        p.drawEllipse(QPointF(11.5, 12), 2.6, 2.6);
    } else if (name == u"copy") {
        // The rear page is shaded and painted first, so the white one in front stands out from it;
        // only the front page gets text.
        page(p, QRectF(1.5, 1.5, 8, 10), paperShade);
        page(p, QRectF(6.5, 4.5, 8, 10));
        textLines(p, 8.5, 12.5, 8.5, 3);
    } else if (name == u"paste") {
        p.setPen(QPen(QColor(0x7a, 0x4a, 0x10), 1));
        p.setBrush(QColor(0xc8, 0x8a, 0x3c));
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1.5, 1.5);
        p.setBrush(QColor(0x9a, 0xa6, 0xb4));
        p.setPen(QPen(ink, 1));
        p.drawRoundedRect(QRectF(4.5, 1.5, 4, 3), 1, 1);
        // Painted last, so it lies over the lower right part of the board.
        page(p, QRectF(6.5, 6.5, 8, 8));
        textLines(p, 8.5, 12.5, 10.5, 2);
    } else if (name == u"addrow" || name == u"removerow") {
        miniTable(p, QRectF(0.5, 1.5, 12, 9), editor);
        // The two row tools share table and badge; the name decides the sign and whether it is
        // green or red.
        const bool add = name == u"addrow";
        badge(p, QPointF(11.5, 11.5), add ? QColor(0x2e, 0x9a, 0x3e) : QColor(0xc6, 0x2d, 0x2d),
              add);
    } else if (name == u"fill") {
        miniTable(p, QRectF(0.5, 5.5, 11, 9), editor);
        // The rules of this table lie at 8.5 and 11.5 and are one pixel wide, so y = 9 to 11 fills
        // exactly the gap between them, the first row under the header.
        p.fillRect(QRectF(1, 9, 5, 2), mix(editor.base, paper, 0.35));
        p.fillRect(QRectF(6.5, 9, 4.5, 2), mix(editor.base, paper, 0.35));
        p.setPen(QPen(editor.dark, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9, 1.5), QPointF(15, 1.5));
        p.drawLine(QPointF(12, 1.5), QPointF(12, 7.5));
    } else if (name == u"check") {
        miniTable(p, QRectF(0.5, 1.5, 11, 11), editor);
        p.setPen(QPen(QColor(0x2e, 0x9a, 0x3e), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(6.5, 10);
        tick.lineTo(9.5, 13.5);
        tick.lineTo(15, 6);
        p.drawPath(tick);
    }
    return img;
}

// Each name is both the argument of toolPicture and the end of the file name, as in tool_find.png.
// Adding a tool takes an entry here and a branch there.
const char* const toolPictures[] = {"find",  "new",    "open",      "save", "cut",  "copy",
                                    "paste", "addrow", "removerow", "fill", "check"};

bool save(const QImage& img, const QString& folder, const QString& name, QSize expected,
          QTextStream& err)
{
    // The caller states the size again, so a change to a picture's dimensions stops with a message
    // until main is changed as well.
    if (img.size() != expected) {
        err << "artpaint: " << name << " has the wrong size\n";
        return false;
    }
    const QString path = folder + u'/' + name + u".png"_s;
    // PNG keeps the transparent parts. QImage::save does not create folders, so the output folder
    // has to exist beforehand; if it does not, the message below appears.
    if (!img.save(path, "PNG")) {
        err << "artpaint: cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any text is drawn, since Qt's font system depends on it.
    QGuiApplication app(argc, argv);
    // The stream buffers its output and writes it when it is destroyed at the end of main, on the
    // early return too.
    QTextStream err(stderr);
    // Taken from the application and not from argv, so options that Qt itself consumes, such as
    // -platform, do not count towards the two expected entries.
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: artpaint <output folder>\n";
        return 2;
    }
    const QString out = args.at(1);
    // Collected with &=, which does not short-circuit: after a failure the remaining pictures are
    // still painted and saved, and one run reports all the problems.
    bool ok = true;
    ok &= save(background(), out, u"background"_s, {640, 440}, err);
    for (int i = 0; i < 6; ++i) {
        // Index i yields three files that belong together, for example menu0.png, strip0.png and
        // pic0.png.
        const QString n = QString::number(i);
        ok &= save(menuPicture(88, i, false), out, u"menu"_s + n, {88, 88}, err);
        ok &= save(strip(i), out, u"strip"_s + n, {131, 37}, err);
        ok &= save(menuPicture(37, i, true), out, u"pic"_s + n, {37, 37}, err);
    }
    // Takes the number after the six menu pictures but has its own drawing, since `glyphs` and
    // `tints` end at index 5.
    ok &= save(helpPicture(), out, u"menu6"_s, {48, 48}, err);
    ok &= save(icon(), out, u"icon"_s, {64, 64}, err);
    // The crib-sheet printer's picture and window icon.
    ok &= save(menuPicture(48, 3, false), out, u"crib"_s, {48, 48}, err);
    for (const char* name : toolPictures)
        ok &= save(toolPicture(QString::fromLatin1(name)), out,
                   u"tool_"_s + QString::fromLatin1(name), {16, 16}, err);
    ok &= save(learnPicture(), out, u"learn"_s, {64, 64}, err);
    ok &= save(importerBanner(), out, u"importer_banner"_s, {403, 53}, err);
    ok &= save(practiceBanner(0, u"Učení"_s), out, u"practice_learn"_s, {480, 53}, err);
    ok &= save(practiceBanner(1, u"Zkoušení"_s), out, u"practice_test"_s, {480, 53}, err);
    ok &= save(resultsBanner(), out, u"results_banner"_s, {631, 53}, err);
    ok &= save(bubble(false), out, u"bubble"_s, {24, 24}, err);
    ok &= save(bubble(true), out, u"bubble_lit"_s, {24, 24}, err);
    ok &= save(answerMark(true), out, u"mark_wrong"_s, {18, 18}, err);
    ok &= save(answerMark(false), out, u"mark_partial"_s, {18, 18}, err);
    // 1 means that at least one picture failed; 2 is kept for wrong usage, so the build can tell
    // them apart.
    return ok ? 0 : 1;
}
