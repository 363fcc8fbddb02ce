#pragma once
// The test component's placeholder widget, a class of the component's name
// outside any namespace, as every palette item's widget is
// (design/KelruneWidgets.h).
#include "kelrune/design/detail/Placeholder.h"
#include "kelrune/tests/components/KindsComponent.h"

class TKindsComponent : public Kelrune::Detail::TPlaceholderOf<KelruneTest::TKindsComponent> {
    Q_OBJECT
public:
    using TPlaceholderOf::TPlaceholderOf;
};
