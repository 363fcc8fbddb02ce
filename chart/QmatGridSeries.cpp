// The matrix picture series: palette, colouring, legend entries, click mapping
// and painting on a QCustomPlot axis rect.
#include "kelrune/chart/QmatGridSeries.h"

#include <algorithm>
#include <cmath>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune {
inline namespace KelruneTee {

namespace {

// TColor keeps red in the lowest byte, green in the next, and blue in bits 16 to 23.
int32_t RedOf(TColor C) { return int32_t(C & 0xFF); }
int32_t GreenOf(TColor C) { return int32_t((C >> 8) & 0xFF); }
int32_t BlueOf(TColor C) { return int32_t((C >> 16) & 0xFF); }

// One colour channel: Round(T * Delta) + Start, taken as a byte. Round is to
// nearest with ties to even, as the library rounds.
uint32_t Channel(double T, int32_t Delta, int32_t Start) {
    // For example, T 0.5, Delta 255 and Start 0 give 127.5, which rounds to 128 (the even
    // neighbour). The mask keeps the sum inside one byte.
    return uint32_t(int32_t(std::nearbyint(T * Delta)) + Start) & 0xFF;
}

QColor ToQColor(TColor C) { return QColor(RedOf(C), GreenOf(C), BlueOf(C)); }

// One line of the legend: a box in the palette colour and its value. The
// text and colour are read from the series when drawn, so a palette rebuilt
// with the same length needs no new items.
class TGridLegendItem : public QCPAbstractLegendItem {
public:
    // The item keeps a reference to its series. The series' destructor takes its items out of the
    // legend, so no item outlives it.
    TGridLegendItem(QCPLegend* Legend, const TQmatGridSeries& Series, int32_t Index)
        : QCPAbstractLegendItem(Legend), FSeries(Series), FIndex(Index) {}

protected:
    // The text sits right of the icon, after the legend's padding. The row is as tall as the
    // taller of text and icon, and the icon is centred in it vertically.
    void draw(QCPPainter* Painter) override {
        const QSize Icon = mParentLegend->iconSize();
        const QString Text = QString::fromStdString(FSeries.LegendString(FIndex));
        Painter->setFont(mParentLegend->font());
        Painter->setPen(QPen(mParentLegend->textColor()));
        // A zero width together with TextDontClip gives the text's natural width.
        const QRect TextRect = Painter->fontMetrics().boundingRect(0, 0, 0, Icon.height(), Qt::TextDontClip, Text);
        const int Height = std::max(TextRect.height(), Icon.height());
        Painter->drawText(mRect.x() + Icon.width() + mParentLegend->iconTextPadding(), mRect.y(), TextRect.width(),
                          Height, Qt::TextDontClip, Text);
        const QRect IconRect(mRect.topLeft() + QPoint(0, (Height - Icon.height()) / 2), Icon);
        Painter->fillRect(IconRect, ToQColor(FSeries.LegendItemColor(FIndex)));
        // A box of the background's colour still shows its place.
        Painter->setPen(QPen(Qt::darkGray));
        Painter->setBrush(Qt::NoBrush);
        Painter->drawRect(IconRect);
    }

    // Adds up the same parts as draw, plus the margins, so the legend reserves the room draw uses.
    QSize minimumOuterSizeHint() const override {
        const QSize Icon = mParentLegend->iconSize();
        const QString Text = QString::fromStdString(FSeries.LegendString(FIndex));
        const QRect TextRect =
            QFontMetrics(mParentLegend->font()).boundingRect(0, 0, 0, Icon.height(), Qt::TextDontClip, Text);
        return {Icon.width() + mParentLegend->iconTextPadding() + TextRect.width() + mMargins.left() + mMargins.right(),
                std::max(TextRect.height(), Icon.height()) + mMargins.top() + mMargins.bottom()};
    }

private:
    const TQmatGridSeries& FSeries;
    int32_t FIndex;
};

// False for a null matrix or for one with no rows or no columns.
bool HasElements(const TQmat* M) { return M && M->Rows() > 0 && M->Cols() > 0; }

} // namespace

TQmatGridSeries::TQmatGridSeries(QCPAxis* KeyAxis, QCPAxis* ValueAxis) : QCPAbstractPlottable(KeyAxis, ValueAxis) {
    // Interpolation from the default end colours is set first, so Interpolate works before any
    // palette is made.
    SetInterpolation(FBottomColor, FTopColor);
    // The palette stands in the legend instead of the usual single entry.
    removeFromLegend();
    // Before each replot, an empty palette is built from the matrix, and then the legend items are
    // matched to the palette.
    QObject::connect(mParentPlot, &QCustomPlot::beforeReplot, this, [this] {
        DoBeforeDrawChart();
        SyncLegend();
    });
}

TQmatGridSeries::~TQmatGridSeries() {
    QCPLegend* Legend = mParentPlot ? mParentPlot->legend : nullptr;
    // QCPLegend::removeItem deletes the item as well.
    for (QCPAbstractLegendItem* Item : FLegendItems)
        if (Legend && Legend->hasItem(Item))
            Legend->removeItem(Item);
}

// ---- The matrix ----------------------------------------------------------------------

void TQmatGridSeries::SetMatrix(const TQmat* Matrix) {
    // Only the pointer is kept, and the caller keeps the matrix alive. A palette that is not empty
    // stays as it is until it is rebuilt or cleared.
    FMatrix = Matrix;
    Repaint();
}

void TQmatGridSeries::SizeChanged() { Repaint(); }

// ---- Palette ---------------------------------------------------------------------------

void TQmatGridSeries::SetInterpolation(TColor Color1, TColor Color2) {
    // Stores the start channels and their signed distances to Color2. For example, red 0 to red
    // 255 gives FR0 0 and FdR 255, and 255 to 0 gives FdR -255.
    FR0 = RedOf(Color1);
    FG0 = GreenOf(Color1);
    FB0 = BlueOf(Color1);
    FdR = RedOf(Color2) - FR0;
    FdG = GreenOf(Color2) - FG0;
    FdB = BlueOf(Color2) - FB0;
}

TColor TQmatGridSeries::Interpolate(double T) const {
    // T 0 gives Color1 and T 1 gives Color2; a value in between mixes the two channel by channel.
    return Channel(T, FdR, FR0) | (Channel(T, FdG, FG0) << 8) | (Channel(T, FdB, FB0) << 16);
}

void TQmatGridSeries::CreateCustomRangePalette(TColor Color1, TColor Color2, double MinValue, double MaxValue,
                                               int32_t Steps) {
    // At least two steps are needed, because G divides by Steps - 1.
    Require(Steps >= 2, "Steps < 2");
    // The range is taken only with a matrix set; without one, the earlier FMin, FMax and FRange
    // are used.
    if (FMatrix) {
        FMin = MinValue;
        FMax = MaxValue;
        FRange = FMax - FMin;
        // A NaN range (NaN bounds) has no scale either.
        FInvRange = (FRange != 0.0 && !std::isnan(FRange)) ? 1.0 / FRange : 0.0;
    }
    SetInterpolation(Color1, Color2);
    // Catches a zero, negative or NaN range: the palette is left unchanged, and only the
    // interpolation colours are new.
    if (!(FRange > 0.0))
        return;
    FPaletteSteps = Steps;
    FPalette.resize(size_t(Steps));
    const double G = 1.0 / double(Steps - 1);
    for (int32_t i = 0; i < Steps; ++i)
        FPalette[size_t(i)] = {(FRange * G) * i + FMin, Interpolate(G * i)};
}

void TQmatGridSeries::CreateDefaultPalette() {
    // Spans the palette from the matrix's smallest to its largest element, with the current step
    // count.
    if (FMatrix)
        CreateCustomRangePalette(FBottomColor, FTopColor, FMatrix->Min(), FMatrix->Max(), FPaletteSteps);
}

int32_t TQmatGridSeries::AddPalette(double Value, TColor Color) {
    // upper_bound places a new entry after any with an equal value, so the palette stays sorted by
    // value. The returned number is the new entry's index.
    const auto At = std::upper_bound(FPalette.begin(), FPalette.end(), Value,
                                     [](double V, const TGridPalette& Entry) { return V < Entry.Value; });
    return int32_t(FPalette.insert(At, TGridPalette{Value, Color}) - FPalette.begin());
}

void TQmatGridSeries::ClearPalette() { FPalette.clear(); }

void TQmatGridSeries::RebuildRangePalette() {
    // Only the range style is rebuilt here; the custom palettes are left alone.
    if (FPaletteStyle == palRange)
        CreateDefaultPalette();
}

void TQmatGridSeries::SetEndColor(TColor& End, TColor Value) {
    if (Value == End)
        return;
    End = Value;
    // Both ends are re-read, since either one may have changed.
    SetInterpolation(FBottomColor, FTopColor);
    RebuildRangePalette();
    Repaint();
}

void TQmatGridSeries::SetTopColor(TColor Value) { SetEndColor(FTopColor, Value); }

void TQmatGridSeries::SetBottomColor(TColor Value) { SetEndColor(FBottomColor, Value); }

void TQmatGridSeries::SetPaletteSteps(int32_t Value) {
    // A step count below 2 is refused, since the palette's spacing divides by Steps - 1.
    Require(Value >= 2, "PaletteSteps < 2");
    if (Value == FPaletteSteps)
        return;
    FPaletteSteps = Value;
    RebuildRangePalette();
    Repaint();
}

void TQmatGridSeries::SetPaletteStyle(TGridPaletteStyle Value) {
    if (Value == FPaletteStyle)
        return;
    FPaletteStyle = Value;
    // The emptied palette is rebuilt as a range palette at the next replot, by DoBeforeDrawChart,
    // whatever the new style.
    ClearPalette();
    Repaint();
}

void TQmatGridSeries::SetValueFormat(const std::string& Value) {
    FValueFormat = Value;
    Repaint();
}

// ---- Colours ---------------------------------------------------------------------------

TColor TQmatGridSeries::ValueColor(double V) const {
    // NaN elements get their own colour, whatever the style.
    if (std::isnan(V))
        return GridNaNColor;
    switch (FPaletteStyle) {
        case palRange:
            // A zero or NaN range leaves no scale, so every value takes the top colour.
            if (FInvRange == 0.0)
                return FTopColor;
            // Values beyond the range take the colour of its nearer end.
            return Interpolate(std::clamp((V - FMin) * FInvRange, 0.0, 1.0));
        case palRangeCustom: {
            if (FPalette.empty())
                return FBottomColor;
            const double N = double(FPalette.size());
            const double D = FPalette.back().Value - FPalette.front().Value;
            // For example, 5 entries from value 0 to value 10, with FMin 0, give Scale 0.5. V 7
            // maps to 3.5, which truncates to entry 3. V 10 maps to 5, which is capped at entry 4.
            const double Scale = D != 0.0 ? N / D : N;
            // Clamped while still a double: an infinite or huge position has no
            // integer value.
            double Index = std::trunc((V - FMin) * Scale);
            // A negative position takes the first entry.
            Index = Index >= 0.0 ? std::min(Index, N - 1.0) : 0.0;
            return FPalette[size_t(Index)].Color;
        }
        case palCustom: {
            if (FPalette.empty())
                return FBottomColor;
            // Takes the first entry whose value is at least V. With entries 0, 5 and 10, V 3 gets
            // the colour of 5, and V 12, above them all, gets the colour of the last entry.
            const auto At = std::find_if(FPalette.begin(), FPalette.end(),
                                         [V](const TGridPalette& Entry) { return Entry.Value >= V; });
            return (At != FPalette.end() ? *At : FPalette.back()).Color;
        }
    }
    // Reached only with a style outside the three cases above.
    return FBottomColor;
}

// ---- Legend ----------------------------------------------------------------------------

TColor TQmatGridSeries::LegendItemColor(int32_t Index) const {
    Require(Index >= 0 && Index < CountLegendItems(), "Legend index out of range");
    // Index 0 is the last palette entry, so the legend lists the entries from the end of the
    // palette down.
    return FPalette[FPalette.size() - 1 - size_t(Index)].Color;
}

std::string TQmatGridSeries::LegendString(int32_t Index) const {
    // Out of range gives an empty string here, whereas LegendItemColor refuses such an index.
    if (Index < 0 || Index >= CountLegendItems())
        return "";
    return FormatSample(FValueFormat, FPalette[FPalette.size() - 1 - size_t(Index)].Value);
}

void TQmatGridSeries::SyncLegend() {
    QCPLegend* Legend = mParentPlot->legend;
    // The items are rebuilt only when their count differs. Each item reads its text and colour
    // when drawn, so keeping the same count needs no new items.
    if (!Legend || int32_t(FLegendItems.size()) == CountLegendItems())
        return;
    for (QCPAbstractLegendItem* Item : FLegendItems)
        if (Legend->hasItem(Item))
            Legend->removeItem(Item);
    FLegendItems.clear();
    for (int32_t i = 0; i < CountLegendItems(); ++i) {
        auto* Item = new TGridLegendItem(Legend, *this, i);
        Legend->addItem(Item);
        FLegendItems.push_back(Item);
    }
}

void TQmatGridSeries::DoBeforeDrawChart() {
    // A matrix with no elements makes no palette.
    if (HasElements(FMatrix) && FPalette.empty())
        CreateDefaultPalette();
}

// ---- Clicks ----------------------------------------------------------------------------

int32_t TQmatGridSeries::Clicked(int32_t X, int32_t Y) const {
    if (!HasElements(FMatrix))
        return -1;
    double Key = 0.0, Value = 0.0;
    // Converts the pixel to key and value on the series' axes, where the cell centres sit at whole
    // numbers.
    pixelsToCoords(QPointF(X, Y), Key, Value);
    // Floor, not truncation: a point half a cell or less outside the left or
    // bottom edge must not land on the first column or the last row.
    const double C = std::floor(Key + 0.5);
    const double D = std::floor(Value + 0.5);
    const int32_t Rows = FMatrix->Rows(), Cols = FMatrix->Cols();
    if (!(C >= 0.0 && C < Cols && D >= 0.0 && D < Rows))
        return -1;
    // Value 0 is the bottom row of the picture, which holds the matrix's last row. For example, in
    // a 3 x 4 matrix, key 1.2 and value 0.3 give C 1, D 0 and R 2, which is index 9.
    const int32_t R = Rows - 1 - int32_t(D);
    return int32_t(C) + Cols * R;
}

double TQmatGridSeries::selectTest(const QPointF& Pos, bool OnlySelectable, QVariant*) const {
    if (OnlySelectable && !mSelectable)
        return -1.0;
    // Distance 0 on a cell and -1 (not hit) elsewhere.
    return Clicked(int32_t(std::lround(Pos.x())), int32_t(std::lround(Pos.y()))) >= 0 ? 0.0 : -1.0;
}

// ---- Extent and painting -----------------------------------------------------------------

QCPRange TQmatGridSeries::getKeyRange(bool& FoundRange, QCP::SignDomain InSignDomain) const {
    // The extent lies at 0 and above, so a negative-only domain finds none.
    FoundRange = FMatrix && InSignDomain != QCP::sdNegative;
    // The range runs from 0 to Cols - 1, and never below 0.
    return FMatrix ? QCPRange(0.0, std::max(0, FMatrix->Cols() - 1)) : QCPRange(0.0, 0.0);
}

QCPRange TQmatGridSeries::getValueRange(bool& FoundRange, QCP::SignDomain InSignDomain, const QCPRange&) const {
    FoundRange = FMatrix && InSignDomain != QCP::sdNegative;
    return FMatrix ? QCPRange(0.0, std::max(0, FMatrix->Rows() - 1)) : QCPRange(0.0, 0.0);
}

// One pixel per element, with matrix row y on image line y, so row 0 is on top, as Clicked
// expects.
QImage TQmatGridSeries::Picture() const {
    if (!HasElements(FMatrix))
        return {};
    const int32_t Rows = FMatrix->Rows(), Cols = FMatrix->Cols();
    // RGB888 stores the bytes red, green and blue per pixel, filled from the TColor bytes below.
    QImage Image(Cols, Rows, QImage::Format_RGB888);
    for (int32_t y = 0; y < Rows; ++y) {
        const double* Row = FMatrix->RowPtr(y);
        uchar* Pixel = Image.scanLine(y);
        for (int32_t x = 0; x < Cols; ++x, Pixel += 3) {
            const TColor C = ValueColor(Row[x]);
            Pixel[0] = uchar(RedOf(C));
            Pixel[1] = uchar(GreenOf(C));
            Pixel[2] = uchar(BlueOf(C));
        }
    }
    return Image;
}

void TQmatGridSeries::draw(QCPPainter* Painter) {
    if (!HasElements(FMatrix) || FMatrix->Complex())
        return;
    // Each cell extends half a unit around its whole-number centre. The picture spans from before
    // column 0 to past the last column, and from below value 0 to above value Rows - 1.
    const QPointF TopLeft = coordsToPixels(-0.5, FMatrix->Rows() - 0.5);
    const QPointF BottomRight = coordsToPixels(FMatrix->Cols() - 0.5, -0.5);
    // Reversed axes mirror the picture, so each element stays on its square.
    const QImage Image = Picture().mirrored(TopLeft.x() > BottomRight.x(), TopLeft.y() > BottomRight.y());
    // Without smoothing, each element stays a sharp square when scaled.
    Painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter->drawImage(QRectF(TopLeft, BottomRight).normalized(), Image);
}

void TQmatGridSeries::drawLegendIcon(QCPPainter* Painter, const QRectF& Rect) const {
    // The icon runs from the bottom colour at its lower edge to the top colour at its upper edge.
    QLinearGradient Gradient(Rect.bottomLeft(), Rect.topLeft());
    Gradient.setColorAt(0.0, ToQColor(FBottomColor));
    Gradient.setColorAt(1.0, ToQColor(FTopColor));
    Painter->fillRect(Rect, Gradient);
}

void TQmatGridSeries::Repaint() {
    // A queued replot merges several changes made in a row into one replot.
    if (mParentPlot)
        mParentPlot->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace KelruneTee
} // namespace Kelrune
