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

/// Nesting deeper than any honest reply comes near makes no reply: the parser keeps state for every level.
constexpr std::size_t deepestReply = 512;
constexpr double defaultTtl = 10;
/// The fields of a message's header that the link reads, in the order of `headerFields`.
enum HeaderField : std::uint8_t { typeField, listenerField, timeField, ttlField, requestDelayField };
constexpr std::array<std::string_view, 5> headerFields{"type", "listener", "time", "ttl", "requestDelay"};

/// A value of a message's header: the link reads only texts and numbers there.
using HeaderValue = std::variant<std::monostate, std::string, double>;

// The reading charges every event of the parser to the message that it falls in, at least `valueCost` and
// besides that each heap block that the event makes it hold, as the heap gives them. So what a message
// costs bounds what the reading holds of it, whatever the shape of the reply.

/// What the heap gives for a block of that many bytes, at most: it rounds a block up to 16 bytes with 8 of
/// its own, and may map a large one in whole pages.
constexpr std::size_t blockCost(std::size_t bytes) {
    constexpr std::size_t mapped = 128 << 10;
    constexpr std::size_t page = 4 << 10;
    return bytes + 32 + (bytes >= mapped ? page : 0);
}

/// A node of a map, which holds three links and a colour beside its value.
constexpr std::size_t nodeCost(std::size_t value) {
    return blockCost(4 * sizeof(void*) + value);
}

/// The block of a text that is copied to its length.
std::size_t textCost(std::size_t length) {
    static const std::size_t inPlace = std::string().capacity();
    return length > inPlace ? blockCost(length + 1) : 0;
}

/// Each event: a value's place in a list, which grows by doubling and meanwhile holds its old places beside
/// the new ones.
constexpr std::size_t valueCost = 3 * sizeof(Json);
/// A member of an object, besides its value and its name's text.
constexpr std::size_t memberCost = nodeCost(sizeof(Json::object_t::value_type));
constexpr std::size_t containerCost = blockCost(std::max(sizeof(Json::object_t), sizeof(Json::array_t)));
/// What a message taken costs besides what its reading charged: its place in the reply and in the handler's
/// maps, the block that shares its data, and its handling when the frame hands it out.
constexpr std::size_t messageCost = 1024;
static_assert(messageCost >=
              nodeCost(sizeof(std::pair<std::optional<double>, std::string>) + sizeof(ReceivedMessage)) +
                  nodeCost(sizeof(std::string_view) + sizeof(void*)) + sizeof(ReceivedMessage) +
                  blockCost(sizeof(Json) + 2 * sizeof(void*)));
/// What an id acknowledged unread costs besides its text: its node in a set, then its place in the reply.
constexpr std::size_t unreadCost = nodeCost(sizeof(std::string)) + sizeof(std::string);

std::optional<double> numberOf(const HeaderValue& value) {
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const std::string* text = std::get_if<std::string>(&value))
        return toNumber(*text);
    return {};
}

std::string textOf(HeaderValue& value) {
    std::string* text = std::get_if<std::string>(&value);
    return text ? std::move(*text) : std::string();
}

/// A value built event by event, which the handler charges for. Containers nested too deep are null, as in
/// any value that the game decodes.
class Builder {
public:
    /// A container of that kind.
    void start(Json::value_t kind) {
        if (isOpenHere()) {
            if (depth_ < JsonValue::deepestNesting)
                open_.push_back(place(kind));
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
    void key(const std::string& name) {
        if (isOpenHere())
            key_ = name;
    }
    /// The value is made only where it is kept: nothing is copied for a value nested too deep, or dropped.
    template <class Value>
    void add(Value&& value) {
        if (isOpenHere())
            place(std::forward<Value>(value));
    }
    /// Lets go of the value, and keeps nothing more of it: only the nesting is followed to its end.
    void drop() {
        isDropped_ = true;
        value_ = nullptr;
        open_.clear();
        key_ = std::string();
    }

    [[nodiscard]] Json take() { return std::move(value_); }

private:
    [[nodiscard]] bool isOpenHere() const { return !isDropped_ && open_.size() == depth_; }

    template <class Value>
    Json* place(Value&& value) {
        if (open_.empty())
            return &(value_ = Json(std::forward<Value>(value)));
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(Json(std::forward<Value>(value)));
            return &container.back();
        }
        return &(container[std::move(key_)] = Json(std::forward<Value>(value)));
    }

    bool isDropped_ = false;
    std::size_t depth_ = 0;
    Json value_;
    std::vector<Json*> open_;
    std::string key_;
};

/// Which member of a message is being read.
enum class Member { other, status, data };

/// What the type in a message's header makes of it.
enum class Kind { none, acknowledgement, message };

/// One entry of the reply as it is read, and all that the reading holds of it. An entry is cut when it costs
/// more than a reply may bring, when a text of it that it would keep was cut, or when its id was; whatever
/// the cause, `cut` lets go at once of its header and data, and it takes nothing more, so that what it holds
/// never escapes its charge. What tells how to answer it is kept all the same.
class Entry {
public:
    Entry() = default;
    /// Without an id when its id was cut: no acknowledgement could name it, so it holds nothing.
    explicit Entry(std::optional<std::string> id) : id_(std::move(id)) {
        if (!id_)
            cut();
    }

    /// Charges it for its reading; past what a reply may bring, it is cut.
    void charge(std::size_t cost, std::size_t budget) {
        cost_ += cost;
        if (!isCut_ && messageCost + cost_ > budget)
            cut();
    }
    /// The one way that an entry is cut.
    void cut() {
        isCut_ = true;
        header_ = {};
        data_.drop();
    }

    [[nodiscard]] bool isCut() const { return isCut_; }
    [[nodiscard]] std::size_t cost() const { return cost_; }
    [[nodiscard]] std::optional<std::string> takeId() { return std::move(id_); }

    void clearHeader() { header_ = {}; }
    template <class Value>
    void setField(std::size_t field, const Value& value) {
        if (!isCut_)
            header_.at(field) = value;
    }
    [[nodiscard]] HeaderValue& field(std::size_t field) { return header_.at(field); }

    /// The data, event by event. As in a decoded object, a second value of it replaces the first.
    void startData(Json::value_t kind) { data_.start(kind); }
    /// True when that ends the data.
    bool endData() { return data_.end(); }
    void dataKey(const std::string& name) { data_.key(name); }
    template <class Value>
    void addData(Value&& value) {
        data_.add(std::forward<Value>(value));
    }
    [[nodiscard]] Json takeData() { return data_.take(); }

    bool isMessage = false;
    bool hasStatus = false;
    Kind kind = Kind::none;

private:
    std::optional<std::string> id_ = std::string();
    bool isCut_ = false;
    std::array<HeaderValue, headerFields.size()> header_;
    Builder data_;
    std::size_t cost_ = 0;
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
        : ownIds_(ownIds), acknowledged_(ownIds.size()), budget_(budget), text_(text) {}

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(number_integer_t value) { return scalar(value, static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) { return scalar(value, static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) { return scalar(value, value); }
    bool binary(binary_t&) { return true; }
    bool string(string_t& value) {
        cutIf(text_.isCut(texts_++));
        if (isInMessage())
            charge(valueCost + blockCost(sizeof(string_t)) + textCost(value.size()));
        switch (mode_) {
        case Mode::data: entry_.addData(value); return true;
        case Mode::status:
            if (field_ == typeField)
                entry_.kind = value == "acknowledge" ? Kind::acknowledgement : Kind::message;
            if (field_)
                entry_.setField(*field_, value);
            return true;
        case Mode::message: member(value); return true;
        default: return scalar(nullptr);
        }
    }

    bool start_object(std::size_t) { return start(Json::value_t::object); }
    bool start_array(std::size_t) { return start(Json::value_t::array); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }

    bool key(string_t& name) {
        const bool isCut = text_.isCut(texts_++);
        cutIf(isCut);
        switch (mode_) {
        case Mode::reply:
            entry_ = Entry(isCut ? std::nullopt : std::optional(name));
            charge(valueCost + textCost(isCut ? 0 : name.size()));
            return true;
        case Mode::message:
            member_ = name == "status" ? Member::status : name == "data" ? Member::data : Member::other;
            break;
        case Mode::status: {
            const auto found = std::ranges::find(headerFields, name);
            field_ = found == headerFields.end() ? std::optional<std::size_t>()
                                                 : static_cast<std::size_t>(found - headerFields.begin());
            break;
        }
        case Mode::data:
            charge(valueCost + memberCost + textCost(name.size()));
            entry_.dataKey(name);
            return true;
        default: break;
        }
        charge(valueCost);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    [[nodiscard]] bool isObject() const { return mode_ == Mode::done; }
    [[nodiscard]] ServerReply finish();

private:
    enum class Mode { top, reply, message, status, data, skip, done };

    using Order = std::pair<std::optional<double>, std::string>; // without a time, a message is the oldest
    using Kept = std::map<Order, ReceivedMessage>;

    void charge(std::size_t cost) { entry_.charge(cost, budget_.memory); }

    [[nodiscard]] bool isInMessage() const {
        return mode_ == Mode::message || mode_ == Mode::status || mode_ == Mode::data;
    }
    /// A text or name of a message that the parser was given cut, wherever it stands, cuts the message.
    void cutIf(bool isCut) {
        if (isCut && isInMessage())
            entry_.cut();
    }

    bool scalar(Json value, std::optional<double> number = {}) {
        charge(valueCost);
        switch (mode_) {
        case Mode::top: return false; // no object
        case Mode::reply: endEntry(); return true;
        case Mode::message: member(std::move(value)); return true;
        case Mode::status:
            if (number)
                status(*number);
            else
                status({});
            return true;
        case Mode::data: entry_.addData(std::move(value)); return true;
        default: return true;
        }
    }

    /// A member of a message that is no object or list.
    template <class Value>
    void member(Value&& value) {
        if (member_ == Member::status)
            entry_.hasStatus = false;
        else if (member_ == Member::data)
            entry_.addData(std::forward<Value>(value));
    }

    /// A header field that is no text. Only the fields that the link reads are kept, however many the server
    /// sends.
    void status(HeaderValue value) {
        if (field_ == typeField)
            entry_.kind = Kind::none;
        if (field_)
            entry_.setField(*field_, value);
    }

    bool start(Json::value_t kind) {
        const bool isObject = kind == Json::value_t::object;
        if (++depth_ > deepestReply)
            return false;
        charge(valueCost + containerCost);
        switch (mode_) {
        case Mode::top:
            if (!isObject)
                return false;
            mode_ = Mode::reply;
            return true;
        case Mode::reply:
            if (!isObject)
                return skip(Mode::reply);
            entry_.isMessage = true;
            mode_ = Mode::message;
            return true;
        case Mode::message:
            if (member_ == Member::status) {
                entry_.hasStatus = isObject;
                entry_.kind = Kind::none;
                entry_.clearHeader();
                if (entry_.hasStatus) {
                    mode_ = Mode::status;
                    return true;
                }
            } else if (member_ == Member::data) {
                entry_.startData(kind);
                mode_ = Mode::data;
                return true;
            }
            return skip(Mode::message);
        case Mode::status: status({}); return skip(Mode::status);
        case Mode::data: entry_.startData(kind); return true;
        case Mode::skip: ++skipDepth_; return true;
        case Mode::done: return false;
        }
        return false;
    }

    bool end() {
        --depth_;
        charge(valueCost);
        switch (mode_) {
        case Mode::reply: mode_ = Mode::done; return true;
        case Mode::message: endEntry(); return true;
        case Mode::status: mode_ = Mode::message; return true;
        case Mode::data:
            if (entry_.endData())
                mode_ = Mode::message;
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
    void keep(ReceivedMessage message, std::string id);
    void leaveUnread(std::string id);
    /// The place of an own id among those of the request, if it is one.
    [[nodiscard]] std::optional<std::size_t> ownPlace(const std::string& id) const {
        const auto found = std::ranges::lower_bound(ownIds_, id);
        if (found == ownIds_.end() || *found != id)
            return {};
        return static_cast<std::size_t>(found - ownIds_.begin());
    }
    [[nodiscard]] std::size_t held() const { return keptCost_ + unreadCost_; }

    const std::vector<std::string>& ownIds_;
    std::vector<bool> acknowledged_; // by the place of an own id: made once, as long as the request's
    const ReplyBudget& budget_;
    TokenBound& text_;
    std::uint64_t texts_ = 0;

    Mode mode_ = Mode::top;
    Mode afterSkip_ = Mode::top;
    std::size_t depth_ = 0;
    std::size_t skipDepth_ = 0;
    Entry entry_;
    Member member_ = Member::other;
    std::optional<std::size_t> field_;

    Kept kept_;
    std::map<std::string_view, Kept::iterator, std::less<>> keptIds_; // names the id in its key in `kept_`
    std::size_t keptCost_ = 0;
    std::set<std::string, std::less<>> unread_;
    std::size_t unreadCost_ = 0;
    std::size_t leftOut_ = 0;
};

void ReplyHandler::endEntry() {
    mode_ = Mode::reply;
    Entry entry = std::exchange(entry_, {});
    member_ = Member::other;
    field_.reset();
    std::optional<std::string> id = entry.takeId();
    if (!id)
        return;
    forget(*id); // as in a decoded object, the last entry of an id counts
    if (!entry.isMessage || !entry.hasStatus || entry.kind == Kind::none)
        return;
    if (entry.kind == Kind::acknowledgement) {
        if (const auto place = ownPlace(*id))
            acknowledged_[*place] = true;
        return;
    }
    if (entry.isCut()) {
        leaveUnread(std::move(*id));
        return;
    }
    std::optional<double> time = numberOf(entry.field(timeField));
    if (time && !std::isfinite(*time))
        time.reset();
    keep({.message = {.status = {.type = textOf(entry.field(typeField)),
                                 .listener = textOf(entry.field(listenerField))},
                      .data = entry.takeData()},
          .time = time,
          .requestDelay = numberOf(entry.field(requestDelayField)),
          .ttl = numberOf(entry.field(ttlField)).value_or(defaultTtl),
          .cost = messageCost + entry.cost()},
         std::move(*id));
}

void ReplyHandler::forget(const std::string& id) {
    if (const auto place = ownPlace(id))
        acknowledged_[*place] = false;
    if (const auto found = unread_.find(id); found != unread_.end()) {
        unreadCost_ -= unreadCost + textCost(id.size());
        unread_.erase(found);
    }
    if (const auto found = keptIds_.find(id); found != keptIds_.end()) {
        const Kept::iterator kept = found->second;
        keptIds_.erase(found);
        keptCost_ -= kept->second.cost;
        kept_.erase(kept);
    }
}

void ReplyHandler::leaveUnread(std::string id) {
    const std::size_t cost = unreadCost + textCost(id.size());
    if (unread_.size() < budget_.mostUnread && held() + cost <= budget_.memory) {
        unreadCost_ += cost;
        unread_.insert(std::move(id));
    } else {
        ++leftOut_;
    }
}

void ReplyHandler::keep(ReceivedMessage message, std::string id) {
    const std::size_t cost = message.cost;
    Order order{message.time, std::move(id)};
    // The oldest that fit are taken: newer ones give way, and come again in a later reply.
    while (held() + cost > budget_.memory && !kept_.empty() && std::prev(kept_.end())->first > order) {
        const auto newest = std::prev(kept_.end());
        keptCost_ -= newest->second.cost;
        keptIds_.erase(newest->first.second);
        kept_.erase(newest);
        ++leftOut_;
    }
    if (held() + cost > budget_.memory) {
        ++leftOut_;
        return;
    }
    keptCost_ += cost;
    const Kept::iterator kept = kept_.emplace(std::move(order), std::move(message)).first;
    keptIds_.emplace(kept->first.second, kept);
}

ServerReply ReplyHandler::finish() {
    ServerReply reply;
    for (std::size_t place = 0; place < ownIds_.size(); ++place)
        if (acknowledged_[place])
            reply.acknowledged.push_back(ownIds_[place]);
    reply.tooLarge.reserve(unread_.size());
    while (!unread_.empty())
        reply.tooLarge.push_back(std::move(unread_.extract(unread_.begin()).value()));
    keptIds_.clear(); // it names the ids that are moved out now
    reply.messages.reserve(kept_.size());
    while (!kept_.empty()) {
        auto node = kept_.extract(kept_.begin());
        node.mapped().message.status.index = std::move(node.key().second);
        reply.messages.push_back(std::move(node.mapped()));
    }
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
