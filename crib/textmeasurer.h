// Text measuring for the page layout, behind one interface so layout tests run on a fake
// with round numbers. Every length is in twips (1/1440 inch).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace crib
{

struct TextStyle {
    QString name;
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

size_t qHash(const TextStyle& font, size_t seed = 0);

// The font at `points`; an empty name takes the application's font family (QFont("") would
// pick an arbitrary one).
QFont toQFont(const TextStyle& font, double points);

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual double width(const TextStyle& font, QStringView text) const = 0;
    // The distance from one line of text to the next.
    virtual double lineHeight(const TextStyle& font) const = 0;
};

// Measures with Qt's font metrics on a 1440 dpi device, so one device pixel is one twip and
// hinting does not bend the figures.
class QtTextMeasurer : public TextMeasurer
{
public:
    QtTextMeasurer();
    double width(const TextStyle& font, QStringView text) const override;
    double lineHeight(const TextStyle& font) const override;

private:
    const QFontMetricsF& metrics(const TextStyle& font) const;

    QImage m_device;
    mutable QHash<TextStyle, QFontMetricsF> m_metrics;
};

// Breaks a text into the lines that fit `width`: at CR LF, CR and LF, then between words,
// and inside a word only when it is wider than a whole line. Every text gives at least one
// line.
QStringList wrapText(const TextMeasurer& measurer, const TextStyle& font, const QString& text,
                     double width);

} // namespace crib
