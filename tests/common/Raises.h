#pragma once
// The message an action raises through the library's exception (or the
// exception class E derived from it), or "" when it raises nothing.
#include <string>

#include "kelrune/framework/Exception.h"

namespace KelruneTest {

template <class E = Kelrune::Exception, class F>
std::string RaisedMessage(F&& Action) {
    try {
        Action();
    } catch (const E& Raised) {
        return Raised.Message();
    }
    return "";
}

// Whether Message is Want, or starts with Want less its "..." when Want ends
// in "..." (for messages that go on with numbers from the case).
inline bool MessageMatches(const std::string& Message, const std::string& Want) {
    if (Want.ends_with("..."))
        return Message.starts_with(Want.substr(0, Want.size() - 3));
    return Message == Want;
}

} // namespace KelruneTest
