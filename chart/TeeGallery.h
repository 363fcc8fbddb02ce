#pragma once
// The chart series gallery: series kinds registered under a description and
// a gallery page, so a chart editor can list them and create one on a pair
// of axes. A kind is known by the function that creates it.
#include <cstdint>
#include <string>
#include <vector>

class QCPAbstractPlottable;
class QCPAxis;

namespace Kelrune {
inline namespace KelruneTee {

// Creates a series of one kind on the chart that owns the axes.
using TTeeSeriesClass = QCPAbstractPlottable* (*)(QCPAxis* KeyAxis, QCPAxis* ValueAxis);

struct TTeeGalleryEntry {
    TTeeSeriesClass SeriesClass;
    std::string Description;
    std::string GalleryPage;
    int32_t NumGallerySeries;
};

// Appends the kind to the gallery.
void RegisterTeeSeries(TTeeSeriesClass SeriesClass, const std::string& Description, const std::string& GalleryPage,
                       int32_t NumGallerySeries);
// Removes every entry of the kind.
void UnRegisterTeeSeries(TTeeSeriesClass SeriesClass);
// The registered kinds in registration order.
const std::vector<TTeeGalleryEntry>& TeeSeriesGallery();

} // namespace KelruneTee
} // namespace Kelrune
