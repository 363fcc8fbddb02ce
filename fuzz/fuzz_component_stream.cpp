// libFuzzer target: TQmatComponent::LoadFromStream over arbitrary bytes, into
// a component that publishes every streamed kind. A load either succeeds or
// raises the library's exception; a failed load must leave the component as
// it was. Anything the sanitizers report is a fault too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kelrune/tests/components/KindsComponent.h"

using namespace Kelrune;
using namespace KelruneTest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    TKindsComponent Component(nullptr);
    Component.SetName("Fuzzed");
    FillAll(Component);
    const std::string Before = StreamOf(Component);

    TMemoryStream Input;
    Input.WriteBuffer(Data, static_cast<int64_t>(Size));
    Input.SetPosition(0);
    bool Loaded = false;
    try {
        Component.LoadFromStream(Input);
        Loaded = true;
    } catch (const Exception&) {}
    if (!Loaded && (StreamOf(Component) != Before || Component.Name() != "Fuzzed"))
        __builtin_trap();
    if (Loaded) {
        try {
            StreamOf(Component);
        } catch (const Exception&) {
            // A loaded value the writer refuses to store (a vector tag beyond
            // what its single-precision header slot holds exactly).
        }
    }
    return 0;
}
