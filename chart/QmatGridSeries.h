#pragma once
// TQmatGridSeries: a real matrix painted as a picture in a QCustomPlot chart.
// Each element is one pixel of a 24-bit image coloured through a value-to-
// colour palette; the image is stretched so that element (r, c) covers the
// unit square around the axis position (c, Rows - 1 - r), row 0 at the top.
// The legend gets one entry per palette colour, highest value first, and a
// click maps back to the element index.
//
// QCustomPlot has no per-point storage that the series could fill with
// placeholder points, so the axis extent comes from the key and value ranges
// the series reports (0 .. Cols - 1 and 0 .. Rows - 1).
#include <cstdint>
#include <string>
#include <vector>

#include <qcustomplot.h>

namespace Kelrune {

class TQmat;

inline namespace KelruneTee {

// A colour with red in the low byte, then green, then blue.
using TColor = uint32_t;

enum TGridPaletteStyle : int32_t { palRange, palRangeCustom, palCustom };

#pragma pack(push, 1)
struct TGridPalette {
    double Value;
    TColor Color;
};
#pragma pack(pop)
static_assert(sizeof(TGridPalette) == 12);

// Kept in ascending order of value.
using TPaletteList = std::vector<TGridPalette>;

// The colour of a NaN element under every palette style: a value without a
// place on the value scale gets a colour of its own (black is never produced
// by the default navy-to-white palette).
inline constexpr TColor GridNaNColor = 0x000000;

class TQmatGridSeries : public QCPAbstractPlottable {
public:
    // A series on the chart of the two axes, with the default palette
    // settings: BottomColor navy (0x800000), TopColor white, 10 steps,
    // palRange. It shows its palette in the legend instead of one entry.
    TQmatGridSeries(QCPAxis* KeyAxis, QCPAxis* ValueAxis);
    ~TQmatGridSeries() override;

    // ---- The matrix -----------------------------------------------------------
    // Attaches Matrix (not owned; nil detaches) and repaints. The matrix must
    // outlive the series or be detached first.
    void SetMatrix(const TQmat* Matrix);
    const TQmat* Matrix() const noexcept { return FMatrix; }
    // The attached matrix changed its size: repaint with the new extent.
    void SizeChanged();

    // ---- Palette --------------------------------------------------------------
    // With a matrix attached, the value range becomes MinValue .. MaxValue;
    // the colour interpolation runs from Color1 to Color2; when the range is
    // not empty the palette becomes Steps entries evenly spread over it.
    // Steps below 2 cannot spread a range: "Steps < 2", before any change.
    void CreateCustomRangePalette(TColor Color1, TColor Color2, double MinValue, double MaxValue, int32_t Steps);
    // CreateCustomRangePalette(BottomColor, TopColor, the matrix's minimum
    // and maximum, PaletteSteps) with a matrix attached; nothing without one.
    void CreateDefaultPalette();
    // Inserts after every entry whose value is <= Value; returns the index.
    int32_t AddPalette(double Value, TColor Color);
    void ClearPalette();
    const TPaletteList& Palette() const noexcept { return FPalette; }

    TColor TopColor() const noexcept { return FTopColor; }
    void SetTopColor(TColor Value);
    TColor BottomColor() const noexcept { return FBottomColor; }
    void SetBottomColor(TColor Value);
    int32_t PaletteSteps() const noexcept { return FPaletteSteps; }
    // "PaletteSteps < 2" for fewer than two steps, before any change.
    void SetPaletteSteps(int32_t Value);
    TGridPaletteStyle PaletteStyle() const noexcept { return FPaletteStyle; }
    void SetPaletteStyle(TGridPaletteStyle Value);

    // The number format of the legend's values.
    const std::string& ValueFormat() const noexcept { return FValueFormat; }
    void SetValueFormat(const std::string& Value);

    // The value range of the palette.
    double MinValue() const noexcept { return FMin; }
    double MaxValue() const noexcept { return FMax; }

    // ---- Colours, legend and clicks ------------------------------------------
    // The colour the element value V is painted in.
    TColor ValueColor(double V) const;
    int32_t CountLegendItems() const { return int32_t(FPalette.size()); }
    // Legend line i shows palette entry Length - 1 - i (highest value first).
    TColor LegendItemColor(int32_t Index) const;
    std::string LegendString(int32_t Index) const;
    // The row-major index of the element under the widget pixel (X, Y), or
    // -1 without a matrix, for an empty one or outside the picture.
    int32_t Clicked(int32_t X, int32_t Y) const;
    // The painted picture: Cols x Rows pixels, row 0 at the top.
    QImage Picture() const;
    // Creates the default palette when a non-empty matrix is attached and the
    // palette is empty (run before every replot).
    void DoBeforeDrawChart();

    // ---- QCustomPlot ----------------------------------------------------------
    double selectTest(const QPointF& Pos, bool OnlySelectable, QVariant* Details = nullptr) const override;
    QCPRange getKeyRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth,
                           const QCPRange& InKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* Painter) override;
    void drawLegendIcon(QCPPainter* Painter, const QRectF& Rect) const override;

private:
    void SetInterpolation(TColor Color1, TColor Color2);
    TColor Interpolate(double T) const;
    void RebuildRangePalette();
    // Stores Value in the palette end End (TopColor or BottomColor) and
    // rebuilds what depends on it, when it changes.
    void SetEndColor(TColor& End, TColor Value);
    void SyncLegend();
    void Repaint();

    const TQmat* FMatrix = nullptr;
    TColor FTopColor = 0xFFFFFF;
    TColor FBottomColor = 0x800000;
    int32_t FPaletteSteps = 10;
    TPaletteList FPalette;
    int32_t FdR = 0, FR0 = 0, FdG = 0, FG0 = 0, FdB = 0, FB0 = 0;
    double FInvRange = 0.0;
    double FRange = 0.0;
    double FMin = 0.0;
    double FMax = 0.0;
    TGridPaletteStyle FPaletteStyle = palRange;
    std::string FValueFormat = "#,##0.###";
    std::vector<QCPAbstractLegendItem*> FLegendItems;
};

} // namespace KelruneTee
} // namespace Kelrune
