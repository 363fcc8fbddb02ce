/*
 * Keeps the registered page classes in one list that is created on first use. Registering a name
 * already present replaces that record's factory and walk where it stands, so its position and any
 * reference to it are kept. Lookups and the name list scan the records in registration order.
 */
#include "kelrune/demo/PageRegistry.h"

#include <deque>

#include "kelrune/framework/Exception.h"

namespace Kelrune::Demo {

namespace {
// A deque keeps the records in place, so references handed out stay valid.
std::deque<TPageClass>& Classes() {
    static std::deque<TPageClass> List;
    return List;
}
} // namespace

void RegisterPageClass(const std::string& Name, TPageFactory Create, TPageWalk Walk) {
    for (TPageClass& Class : Classes())
        if (Class.Name == Name) {
            Class.Create = std::move(Create);
            Class.Walk = std::move(Walk);
            return;
        }
    Classes().push_back({Name, std::move(Create), std::move(Walk)});
}

const TPageClass& FindPageClass(const std::string& Name) {
    for (const TPageClass& Class : Classes())
        if (Class.Name == Name)
            return Class;
    // Any unregistered name raises here; no empty record is ever returned.
    throw Exception("Class " + Name + " not found");
}

std::vector<std::string> RegisteredPageClasses() {
    std::vector<std::string> Names;
    for (const TPageClass& Class : Classes())
        Names.push_back(Class.Name);
    return Names;
}

} // namespace Kelrune::Demo
