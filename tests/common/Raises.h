#pragma once
// The message an action raises through the library's exception, or "" when it
// raises nothing.
#include <string>

#include "framework/Exception.h"

namespace KelruneTest {

template <class F>
std::string RaisedMessage(F&& Action) {
    try {
        Action();
    } catch (const Kelrune::Exception& E) {
        return E.Message();
    }
    return "";
}

} // namespace KelruneTest
