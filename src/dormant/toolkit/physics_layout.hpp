// A layout group whose body items fall and collide, and whose joint items tie them together.
#pragma once

#include "platform/physics/physics.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

/// Gives the parts of the named shape at a scale and moved by `offset`, or nothing when it has no such shape.
using ShapeSource = std::function<std::optional<std::vector<Fixture>>(std::string_view name, double xScale,
                                                                      double yScale, Point offset)>;

/// A world that several layouts can share. It runs for as long as its body group lasts.
struct LayoutWorld {
    LayoutWorld(Platform& platform, Group& group)
        : bodyGroup(group), world(platform.timers, platform.clock, group) {}

    Handle<Group> bodyGroup; ///< receives the body images
    PhysicsWorld world;
};

/// The settings that the parameters of a joint item's key give. Nothing for a type that is not known.
std::optional<JointParams> readJointParams(std::string_view key);

class PhysicsLayoutGroup : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    // To be set before loading.
    ByKey<ShapeSource> physicsData;       ///< the data modules that the layout's markers may name
    std::shared_ptr<LayoutWorld> physics; ///< absent: a layout with a physics marker starts its own
    Point offset;                         ///< of the body images and the joints' anchors

    // As the child object of another such group.
    bool isPhysicsBody = false;
    std::string physicsBodyName; ///< its own picture whose shape the whole group takes

    bool isPhysics = false;
    ByKey<ShapeSource> physicsMap;
    ByKey<JointId> joinList;

    /// Wakes the child objects that are bodies.
    void isAwakeAll() const;

protected:
    void build(const ChosenVariant& variant, const LoadOptions& options) override;
    void loadObjectByObjectMap(const Item& item) override;
    void onRemove() override;

private:
    void readMarkers(LayoutView::Items markers);
    void addBody(Node& node, BodyType type, std::string_view shape, Point scale, Point shift) const;
    void loadObjectPhysicsMap(const Item& item, BodyType type);
    void becomeBody(double parentScale);
    void loadObjectPhysicsMapJoint(const std::string& key, Point anchor);
    [[nodiscard]] const Image* jointBody(const std::string& key, const char* shortField,
                                         const char* field) const;

    std::vector<Handle<Image>> bodyImages_; // which may stand in another group
};

} // namespace zindle
