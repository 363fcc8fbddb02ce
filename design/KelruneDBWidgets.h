#pragma once
// The widget of the package DclQmatDB's palette item: the dataset
// component's placeholder, a class of the component's own name outside any
// namespace, as Designer and QUiLoader require (design/KelruneWidgets.h).
#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/design/detail/Placeholder.h"

class TQmatDataset : public Kelrune::Detail::TPlaceholderOf<Kelrune::TQmatDataset> {
    Q_OBJECT
public:
    using TPlaceholderOf::TPlaceholderOf;
};
