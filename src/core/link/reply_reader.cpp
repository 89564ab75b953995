#include "core/link/reply_reader.hpp"

#include "core/bxlib.hpp"
#include "core/link/reply_stream.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <variant>

namespace zindle {
namespace {

/// What a value costs in memory besides its text, as the library holds it: a budget counts this for each.
constexpr std::size_t valueCost = 48;
/// What a message costs besides its data: its header, and its handling when the frame hands it out.
constexpr std::size_t messageCost = 512;
constexpr double defaultTtl = 10;
constexpr std::array<std::string_view, 5> headerFields{"type", "listener", "time", "ttl", "requestDelay"};

/// A value of a message's header: the link reads only texts and numbers there.
using HeaderValue = std::variant<std::monostate, std::string, double>;

std::optional<double> numberOf(const HeaderValue& value) {
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const std::string* text = std::get_if<std::string>(&value))
        return toNumber(*text);
    return {};
}

std::string textOf(const HeaderValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

/// A value built event by event, within a cost; past it, only the nesting is followed to the value's end.
/// Containers nested too deep are null, as in any value that the game decodes.
class Builder {
public:
    explicit Builder(std::size_t mostCost) : mostCost_(mostCost) {}

    void start(Json container) {
        if (isOpenHere()) {
            if (depth_ < JsonValue::deepestNesting)
                open_.push_back(place(std::move(container)));
            else
                place(nullptr);
        }
        ++depth_;
    }
    /// True when that ends the value.
    bool end() {
        --depth_;
        if (open_.size() > depth_)
            open_.pop_back();
        return depth_ == 0;
    }
    void key(std::string& name, bool isCut) {
        charge(valueCost + name.size(), isCut);
        key_ = std::move(name);
    }
    void add(Json value, std::size_t textLength = 0, bool isCut = false) {
        charge(valueCost + textLength, isCut);
        if (isOpenHere())
            place(std::move(value));
    }

    [[nodiscard]] bool isOver() const { return isOver_; }
    [[nodiscard]] std::size_t cost() const { return cost_; }
    [[nodiscard]] Json take() { return std::move(value_); }

private:
    [[nodiscard]] bool isOpenHere() const { return !isOver_ && open_.size() == depth_; }

    void charge(std::size_t cost, bool isCut) {
        cost_ += cost;
        if (isOver_ || (!isCut && cost_ <= mostCost_))
            return;
        isOver_ = true;
        value_ = nullptr;
        open_.clear();
    }

    Json* place(Json value) {
        if (open_.empty())
            return &(value_ = std::move(value));
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        return &(container[key_] = std::move(value));
    }

    std::size_t mostCost_;
    std::size_t cost_ = 0;
    bool isOver_ = false;
    std::size_t depth_ = 0;
    Json value_;
    std::vector<Json*> open_;
    std::string key_;
};

/// One entry of the reply as it is read.
struct Entry {
    std::string id;
    bool isMessage = false;
    bool hasStatus = false;
    bool isIdCut = false; // no acknowledgement could name it
    bool isCut = false;   // something in it was longer than any message may hold
    std::map<std::string, HeaderValue, std::less<>> status;
    Json data;
    std::size_t dataCost = 0;
};

/// The handler of the parser's events, after the library's own interface for them.
class ReplyHandler {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    ReplyHandler(const std::vector<std::string>& ownIds, const ReplyBudget& budget, TokenBound& text)
        : ownIds_(ownIds), budget_(budget), text_(text), data_(mostDataCost()) {}

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(number_integer_t value) { return scalar(value, static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) { return scalar(value, static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) { return scalar(value, value); }
    bool binary(binary_t&) { return true; }
    bool string(string_t& value) {
        const bool isCut = text_.isCut(texts_++);
        const std::size_t length = value.size();
        switch (mode_) {
        case Mode::data: data_.add(std::move(value), length, isCut); return true;
        case Mode::status:
            entry_.isCut |= isCut;
            status(std::move(value));
            return true;
        case Mode::message:
            entry_.isCut |= isCut;
            member(std::move(value), length);
            return true;
        default: return scalar(nullptr);
        }
    }

    bool start_object(std::size_t) { return start(Json::object()); }
    bool start_array(std::size_t) { return start(Json::array()); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }

    bool key(string_t& name) {
        const bool isCut = text_.isCut(texts_++);
        switch (mode_) {
        case Mode::reply: entry_ = {.id = std::move(name), .isIdCut = isCut}; break;
        case Mode::message: member_ = isCut ? std::string() : std::move(name); break;
        case Mode::status: field_ = isCut ? std::string() : std::move(name); break;
        case Mode::data:
            entry_.isCut |= isCut;
            data_.key(name, isCut);
            break;
        default: break;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    [[nodiscard]] bool isObject() const { return mode_ == Mode::done; }
    [[nodiscard]] ServerReply finish();

private:
    enum class Mode { top, reply, message, status, data, skip, done };

    [[nodiscard]] std::size_t mostDataCost() const {
        return budget_.memory > messageCost ? budget_.memory - messageCost : 0;
    }

    bool scalar(Json value, std::optional<double> number = {}) {
        switch (mode_) {
        case Mode::top: return false; // no object
        case Mode::reply: endEntry(); return true;
        case Mode::message: member(std::move(value), 0); return true;
        case Mode::status:
            if (number)
                status(*number);
            else
                status({});
            return true;
        case Mode::data: data_.add(std::move(value)); return true;
        default: return true;
        }
    }

    /// A member of a message that is no object or list.
    void member(Json value, std::size_t textLength) {
        if (member_ == "status") {
            entry_.hasStatus = false;
        } else if (member_ == "data") {
            entry_.data = std::move(value);
            entry_.dataCost = valueCost + textLength;
        }
    }

    /// Only the fields that the link reads are kept, however many the server sends.
    void status(HeaderValue value) {
        if (std::ranges::find(headerFields, field_) != headerFields.end())
            entry_.status.insert_or_assign(field_, std::move(value));
    }

    bool start(Json container) {
        switch (mode_) {
        case Mode::top:
            if (!container.is_object())
                return false;
            mode_ = Mode::reply;
            return true;
        case Mode::reply:
            if (!container.is_object())
                return skip(Mode::reply);
            entry_.isMessage = true;
            mode_ = Mode::message;
            return true;
        case Mode::message:
            if (member_ == "status") {
                entry_.hasStatus = container.is_object();
                entry_.status.clear();
                if (entry_.hasStatus) {
                    mode_ = Mode::status;
                    return true;
                }
            } else if (member_ == "data") {
                data_ = Builder(mostDataCost());
                data_.start(std::move(container));
                mode_ = Mode::data;
                return true;
            }
            return skip(Mode::message);
        case Mode::status: status({}); return skip(Mode::status);
        case Mode::data: data_.start(std::move(container)); return true;
        case Mode::skip: ++skipDepth_; return true;
        case Mode::done: return false;
        }
        return false;
    }

    bool end() {
        switch (mode_) {
        case Mode::reply: mode_ = Mode::done; return true;
        case Mode::message: endEntry(); return true;
        case Mode::status: mode_ = Mode::message; return true;
        case Mode::data:
            if (data_.end()) {
                entry_.isCut |= data_.isOver();
                entry_.dataCost = data_.cost();
                entry_.data = data_.take();
                mode_ = Mode::message;
            }
            return true;
        case Mode::skip:
            if (--skipDepth_ == 0) {
                mode_ = afterSkip_;
                if (mode_ == Mode::reply)
                    endEntry();
            }
            return true;
        default: return false;
        }
    }

    bool skip(Mode after) {
        mode_ = Mode::skip;
        afterSkip_ = after;
        skipDepth_ = 1;
        return true;
    }

    void endEntry();
    void forget(const std::string& id);
    void keep(ReceivedMessage message);
    [[nodiscard]] bool isOwn(const std::string& id) const { return std::ranges::binary_search(ownIds_, id); }

    const std::vector<std::string>& ownIds_;
    const ReplyBudget& budget_;
    TokenBound& text_;
    std::uint64_t texts_ = 0;

    Mode mode_ = Mode::top;
    Mode afterSkip_ = Mode::top;
    int skipDepth_ = 0;
    Entry entry_;
    std::string member_;
    std::string field_;
    Builder data_;

    using Order = std::pair<std::optional<double>, std::string>; // without a time, a message is the oldest
    std::map<Order, ReceivedMessage> kept_;
    std::map<std::string, Order, std::less<>> keptIds_;
    std::size_t keptCost_ = 0;
    std::set<std::string, std::less<>> acknowledged_;
    std::set<std::string, std::less<>> unread_;
    std::size_t leftOut_ = 0;
};

void ReplyHandler::endEntry() {
    mode_ = Mode::reply;
    Entry entry = std::exchange(entry_, {});
    member_.clear();
    field_.clear();
    if (entry.isIdCut)
        return;
    forget(entry.id); // as in a decoded object, the last entry of an id counts
    const auto type = entry.status.find("type");
    if (!entry.isMessage || !entry.hasStatus || type == entry.status.end() ||
        !std::holds_alternative<std::string>(type->second))
        return;
    const std::string& typeName = std::get<std::string>(type->second);
    if (typeName == "acknowledge") {
        if (isOwn(entry.id))
            acknowledged_.insert(entry.id);
        return;
    }
    const std::size_t cost = messageCost + entry.dataCost;
    if (entry.isCut || cost > budget_.memory) {
        if (unread_.size() < budget_.mostUnread)
            unread_.insert(entry.id);
        else
            ++leftOut_;
        return;
    }
    auto field = [&](std::string_view name) {
        const auto found = entry.status.find(name);
        return found == entry.status.end() ? HeaderValue() : found->second;
    };
    std::optional<double> time = numberOf(field("time"));
    if (time && !std::isfinite(*time))
        time.reset();
    keep({.message = {.status = {.type = typeName, .listener = textOf(field("listener")), .index = entry.id},
                      .data = std::move(entry.data)},
          .time = time,
          .requestDelay = numberOf(field("requestDelay")),
          .ttl = numberOf(field("ttl")).value_or(defaultTtl),
          .cost = cost});
}

void ReplyHandler::forget(const std::string& id) {
    acknowledged_.erase(id);
    unread_.erase(id);
    if (const auto found = keptIds_.find(id); found != keptIds_.end()) {
        const auto kept = kept_.find(found->second);
        keptCost_ -= kept->second.cost;
        kept_.erase(kept);
        keptIds_.erase(found);
    }
}

void ReplyHandler::keep(ReceivedMessage message) {
    const std::size_t cost = message.cost;
    Order order{message.time, message.message.status.index};
    // The oldest that fit are taken: newer ones give way, and come again in a later reply.
    while (keptCost_ + cost > budget_.memory && !kept_.empty() && std::prev(kept_.end())->first > order) {
        const auto newest = std::prev(kept_.end());
        keptCost_ -= newest->second.cost;
        keptIds_.erase(newest->first.second);
        kept_.erase(newest);
        ++leftOut_;
    }
    if (keptCost_ + cost > budget_.memory) {
        ++leftOut_;
        return;
    }
    keptCost_ += cost;
    keptIds_.emplace(order.second, order);
    kept_.emplace(std::move(order), std::move(message));
}

ServerReply ReplyHandler::finish() {
    ServerReply reply;
    reply.acknowledged.assign(acknowledged_.begin(), acknowledged_.end());
    reply.tooLarge.assign(unread_.begin(), unread_.end());
    reply.messages.reserve(kept_.size());
    for (auto& [order, message] : kept_)
        reply.messages.push_back(std::move(message));
    reply.leftOut = leftOut_;
    return reply;
}

} // namespace

ReplyReader::ReplyReader(std::vector<std::string> ownIds, const ReplyBudget& budget)
    : ownIds_(std::move(ownIds)), budget_(budget) {
    std::ranges::sort(ownIds_);
}

void ReplyReader::read(std::istream& body) {
    Base64Source bytes(*body.rdbuf());
    TokenBound text(bytes, budget_.memory);
    std::istream json(&text);
    ReplyHandler handler(ownIds_, budget_, text);
    if (Json::sax_parse(json, &handler) && handler.isObject())
        reply_ = handler.finish();
}

std::optional<ServerReply> readReply(std::string_view body, std::vector<std::string> ownIds,
                                     const ReplyBudget& budget) {
    ReplyReader reader(std::move(ownIds), budget);
    std::istringstream stream{std::string(body)};
    reader.read(stream);
    return reader.take();
}

} // namespace zindle
