// The class factory: display groups that get their behaviour from a table of operations.
#pragma once

#include "platform/display/node.hpp"

#include <stdexcept>

namespace zindle::factory {

/// `Operations` is a record of functions, each of which takes the object first. One is `construct`.
template <class Operations>
struct ClassTable {
    std::shared_ptr<const Operations> mtab;
};

template <class Operations>
class Instance : public Group {
public:
    std::shared_ptr<const Operations> mtab;

    /// `call(&Operations::grow, 2)` runs that operation of the object's class on the object.
    template <class Operation, class... Args>
    decltype(auto) call(Operation Operations::*operation, Args&&... args) {
        return ((*mtab).*operation)(*this, std::forward<Args>(args)...);
    }
};

/// Throws invalid_argument for a class without operations.
template <class Operations>
void setBaseClass(Instance<Operations>& target, const ClassTable<Operations>& classTable) {
    if (!classTable.mtab)
        throw std::invalid_argument("the class has no table of operations");
    target.mtab = classTable.mtab;
}

template <class Operations, class... Args>
std::unique_ptr<Instance<Operations>> create(const ClassTable<Operations>& classTable, Args&&... args) {
    auto object = std::make_unique<Instance<Operations>>();
    setBaseClass(*object, classTable);
    object->call(&Operations::construct, std::forward<Args>(args)...);
    return object;
}

} // namespace zindle::factory
