/*
 * Keeps the series gallery in one function-local static vector: registering appends, unregistering
 * erases every entry with that creating function, and readers get the same vector by reference.
 */
#include "kelrune/chart/TeeGallery.h"

#include <algorithm>

namespace Kelrune {
inline namespace KelruneTee {

namespace {

// Registered and read in the main thread only.
std::vector<TTeeGalleryEntry>& Gallery() {
    // Created at first call, so registering during static initialisation finds it constructed.
    static std::vector<TTeeGalleryEntry> Entries;
    return Entries;
}

} // namespace

void RegisterTeeSeries(TTeeSeriesClass SeriesClass, const std::string& Description, const std::string& GalleryPage,
                       int32_t NumGallerySeries) {
    Gallery().push_back({SeriesClass, Description, GalleryPage, NumGallerySeries});
}

void UnRegisterTeeSeries(TTeeSeriesClass SeriesClass) {
    std::erase_if(Gallery(), [SeriesClass](const TTeeGalleryEntry& E) { return E.SeriesClass == SeriesClass; });
}

const std::vector<TTeeGalleryEntry>& TeeSeriesGallery() { return Gallery(); }

} // namespace KelruneTee
} // namespace Kelrune
