/*
 * Adds physics bodies and joints to a layout group. build reads the variant's markers, makes a
 * world if they ask for one, lets LayoutGroup build the items and adds the joints at the end. On
 * the way, loadObjectByObjectMap turns pictures of the body kinds into bodies and lets a child
 * layout become one body as a whole. Shapes come from the modules that the markers name, and joint
 * settings from parameters written in the item's key. onRemove undoes the joints and removes
 * pictures that were moved to another parent.
 */
#include "dormant/toolkit/physics_layout.hpp"

#include "core/bxlib.hpp"

namespace zindle {
namespace {

// Empty for a kind that is no body, which loadObjectByObjectMap uses as its test.
std::optional<BodyType> bodyTypeOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::staticBody: return BodyType::staticBody;
    case ItemKind::dynamicBody: return BodyType::dynamicBody;
    case ItemKind::kinematicBody: return BodyType::kinematicBody;
    default: return std::nullopt;
    }
}

std::optional<JointType> jointTypeNamed(std::string_view word) {
    struct Names {
        std::string_view brief;
        std::string_view full;
        JointType type;
    };
    using enum JointType;
    constexpr Names types[]{
        {"p", "pivot", pivot},       {"f", "friction", friction}, {"w", "weld", weld},
        {"d", "distance", distance}, {"pst", "piston", piston},   {"wl", "wheel", wheel},
        {"pl", "pulley", pulley},    {"tch", "touch", touch},
    };
    for (const auto& [brief, full, type] : types)
        if (word == brief || word == full)
            return type;
    return std::nullopt;
}

/// A parameter that goes by two names.
std::optional<std::string> parameter(std::string_view key, std::string_view preferred,
                                     std::string_view other) {
    // When the key has both names, the preferred one wins.
    const auto value = ItemName::parameter(key, preferred);
    return value ? value : ItemName::parameter(key, other);
}

} // namespace

std::optional<JointParams> readJointParams(std::string_view key) {
    // Without a type the joint is a pivot. An unknown type gives no parameters, and then no joint
    // is made.
    const auto type = jointTypeNamed(parameter(key, "t", "type").value_or("pivot"));
    if (!type)
        return std::nullopt;
    const auto number = [key](std::string_view preferred, std::string_view other = {}) {
        return toNumber(parameter(key, preferred, other).value_or(""));
    };
    // The limits count only as a pair: -30 and 30 give a range, while one of them alone leaves the
    // rotation without limits.
    const auto lower = number("rLM");
    const auto upper = number("rLP");
    // Torques, motor speed and motor force become 0 when missing, whereas force, length, frequency
    // and damping stay absent.
    return JointParams{
        .type = *type,
        .maxForce = number("maxForce", "maxF"),
        .maxTorque = number("maxTorque", "maxT").value_or(0),
        .motorSpeed = number("motorSpeed", "MS").value_or(0),
        .maxMotorForce = number("maxMotorForce", "maxMF").value_or(0),
        .maxMotorTorque = number("maxMotorTorque", "maxMT").value_or(0),
        .isMotorEnabled = parameter(key, "isM", "isMotorEnabled") == "1",
        .rotationLimits = lower && upper ? std::optional(RotationLimits{*lower, *upper}) : std::nullopt,
        .length = number("l", "length"),
        .frequency = number("f", "frequency"),
        .dampingRatio = number("dR", "dampingRatio"),
    };
}

void PhysicsLayoutGroup::build(const ChosenVariant& variant, const LoadOptions& options) {
    // Must precede the base's build, during which the items already need the world and the shape
    // modules.
    readMarkers(variant.param);
    // A world that is already set is kept, so a repeated build goes on in the same one.
    if (isPhysics && !physics)
        physics = std::make_shared<LayoutWorld>(ui.platform, *this);
    LayoutGroup::build(variant, options);

    // Joints come last, since they may name bodies that are listed before them.
    joinList.clear();
    // Tests the world and not `isPhysics`, so a layout without markers still gets its joints if it
    // has a world. The anchor is the top left corner of the joint's box, moved by the group's
    // offset.
    for (auto data = variant.items.rbegin(); data != variant.items.rend(); ++data)
        if (const ItemName item(data->name); physics && item.kind == ItemKind::joint)
            loadObjectPhysicsMapJoint(item.key, variant.box(*data).topLeft() + offset);
}

void PhysicsLayoutGroup::readMarkers(LayoutView::Items markers) {
    // Starts afresh, so that markers of an earlier build do not linger.
    isPhysics = false;
    physicsMap.clear();
    for (const LayoutItem& marker : markers) {
        if (std::string_view(marker.name).find("physic") == std::string_view::npos)
            continue;
        // Set even if the module is then not found: the world is made, but that marker adds no
        // shapes.
        isPhysics = true;
        if (const auto source = physicsData.find(marker.name); source != physicsData.end())
            physicsMap.insert(*source);
        else
            ui.platform.console.print("... ERROR PHYSICS: module {} not found", marker.name);
    }
}

void PhysicsLayoutGroup::loadObjectByObjectMap(const Item& item) {
    // The base goes first, since the picture or child must exist before it can get a body.
    LayoutGroup::loadObjectByObjectMap(item);
    if (const auto type = bodyTypeOf(item.kind); type && physics)
        loadObjectPhysicsMap(item, *type);
    if (auto* const child = object<PhysicsLayoutGroup>(item.key); child && item.kind == ItemKind::object)
        child->becomeBody(item.scale);
}

// Asks every module in `physicsMap` for the shape and adds what is found. A shape that none of
// them knows leaves the node without a body, and nothing is logged.
void PhysicsLayoutGroup::addBody(Node& node, BodyType type, std::string_view shape, Point scale,
                                 Point shift) const {
    for (const auto& [module, get] : physicsMap)
        if (const auto fixtures = get(shape, scale.x, scale.y, shift))
            physics->world.addBody(node, type, *fixtures);
}

void PhysicsLayoutGroup::loadObjectPhysicsMap(const Item& item, BodyType type) {
    Image* const picture = image(item.key);
    if (!picture)
        return;
    // The picture may leave this group here, which is why `bodyImages_` keeps a handle for
    // onRemove.
    if (physics->bodyGroup)
        physics->bodyGroup->adopt(*picture);
    picture->name = item.key;
    // Position and scale are settled before the body is added, as the fixtures are made for the
    // scale of this moment.
    picture->setPosition(picture->position() + offset);
    addBody(*picture, type, item.base, {picture->xScale, picture->yScale}, {});
    bodyImages_.emplace_back(picture);
}

void PhysicsLayoutGroup::becomeBody(double parentScale) {
    if (isPhysicsBody && physicsBodyName.empty()) {
        ui.platform.console.print("ERROR: OBJECT.PhysicsBodyName NOT DEFINED!");
        // Turned off so that isAwakeAll passes this group over as well.
        isPhysicsBody = false;
    }
    const Image* const picture = image(physicsBodyName);
    if (!isPhysicsBody || !picture || !physics)
        return;
    // Three scales multiply: a picture at 0.5 in a group at 2 under a parent scale of 1.5 gives
    // 1.5. If the picture is 100 wide, the shift below is 75 to the right.
    const Point scale = Point{picture->xScale * xScale, picture->yScale * yScale} * parentScale;
    // The group is placed by its top left corner, and a shape is drawn about its centre.
    const Point toCentre{scale.x * picture->width() / 2, scale.y * picture->height() / 2};
    addBody(*this, BodyType::dynamicBody, physicsBodyName, scale, toCentre);
}

// Finds a joint's picture by the name in the key. It must belong to this layout and already have a
// body; otherwise a line is logged and the result is null.
const Image* PhysicsLayoutGroup::jointBody(const std::string& key, const char* shortField,
                                           const char* field) const {
    const Image* const body = image(parameter(key, shortField, field).value_or(""));
    if (body && physics->world.hasBody(*body))
        return body;
    ui.platform.console.print("ERROR: init Joint \"{}\", {} is nil !!!", key, field);
    return nullptr;
}

void PhysicsLayoutGroup::loadObjectPhysicsMapJoint(const std::string& key, Point anchor) {
    const Image* const bodyA = jointBody(key, "bA", "bodyA");
    // Looked up only when the first body was found, so one failed joint logs one missing body.
    const Image* const bodyB = bodyA ? jointBody(key, "bB", "bodyB") : nullptr;
    auto params = readJointParams(key);
    if (!bodyB || !params)
        return;
    params->anchor = anchor;
    // A joint that the world does not make is left out of `joinList`.
    if (const auto joint = physics->world.addJoint(*bodyA, *bodyB, *params))
        joinList[key] = *joint;
}

void PhysicsLayoutGroup::isAwakeAll() const {
    // Wakes direct children that are bodies, each in its own world, and does not descend further.
    for (const auto& [key, listed] : objectList)
        if (const auto* child = object<PhysicsLayoutGroup>(key);
            child && child->isPhysicsBody && child->physics)
            child->physics->world.setAwake(*child, true);
}

void PhysicsLayoutGroup::onRemove() {
    // `joinList` is filled only while there is a world, so an empty list never touches `physics`.
    // The joints go before the pictures whose bodies they link.
    for (const auto& [key, joint] : joinList)
        physics->world.removeJoint(joint);
    for (const Handle<Image>& picture : bodyImages_)
        if (picture && picture->parent() != this)
            picture->remove();
}

} // namespace zindle
