#pragma once
// The root of the framework's class tree: an object that can be freed through
// a pointer to its base, which is all that owning lists need of their items.
namespace Kelrune {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

} // namespace Kelrune
