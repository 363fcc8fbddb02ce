// The vector as a published sub-object of a component: its published
// properties and the binary property "DataValues".
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Filer.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {

namespace {
// DataValues holds every element as doubles, so the rest of the component
// stream holds at least 8 bytes per element of a genuine Length.
bool LengthFitsStream(TVec&, int64_t Length, int64_t BytesLeft) { return Length <= BytesLeft / 8; }
} // namespace

const TClassInfo& TVec::StreamClassInfo() {
    static const TClassInfo Info = TPublished<TVec>("TVec", nullptr)
                                       .Property("Complex", &TVec::Complex, &TVec::SetComplex)
                                       .Property("ConditionCheck", &TVec::ConditionCheck, &TVec::SetConditionCheck)
                                       .Property("Caption", &TVec::Caption, &TVec::SetCaption)
                                       .Property("Length", &TVec::Length, &TVec::SetLength)
                                       .Limit(LengthFitsStream)
                                       .Property("Tag", &TVec::Tag, &TVec::SetTag)
                                       .Build();
    return Info;
}

void TVec::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "DataValues", [this](TStream& Stream) { LoadBinaryStream(Stream); },
        [this](TStream& Stream) { SaveBinaryStream(Stream); }, true);
}

} // namespace Kelrune
