// A layout group's work with files, and the JSON form of a layout.
#include "toolkit/layout/layout_group.hpp"

#include <nlohmann/json.hpp>

#include <list>

namespace zindle {
namespace {

/// A view of a JSON layout, with the lists that the view points into. The document must outlast it.
class JsonLayout {
public:
    // A screen type without a table gets no entry in `variants`, and `chooseVariant` tests for
    // just that entry.
    JsonLayout(const Json& data, std::string_view root) {
        view.root = root;
        view.param = readItems(fieldOf(data, "param"));
        for (const ScreenType type : {ScreenType::normal, ScreenType::large})
            if (const Json& table = fieldOf(fieldOf(data, root), nameOf(type)); table.is_structured())
                view.variants[type] = readVariants(table);
    }

    LayoutView view;

private:
    std::map<ScreenFormat, LayoutView::Items> readVariants(const Json& table) {
        std::map<ScreenFormat, LayoutView::Items> variants;
        for (std::size_t i = 0; i < formatValues.size(); ++i) {
            // The index doubles as the enum's value, so `formatValues` must keep the order of
            // `ScreenFormat`.
            const auto format = static_cast<ScreenFormat>(i);
            if (const Json& variant = fieldOf(table, nameOf(format)); variant.is_structured())
                variants[format] = readItems(variant);
        }
        return variants;
    }

    // Items without a text name are left out. The span is made only at the return, when the vector
    // has stopped growing, since a `push_back` may move its elements.
    LayoutView::Items readItems(const Json& list) {
        auto& items = lists_.emplace_back();
        for (const Json& item : list)
            if (const Json& name = fieldOf(item, "name"); name.is_string())
                items.push_back({name.get_ref<const std::string&>().c_str(), number(item, "x"),
                                 number(item, "y"), number(item, "width"), number(item, "height")});
        return items;
    }

    // A field that is missing or not a number reads as 0.
    static double number(const Json& item, std::string_view field) {
        const Json& value = fieldOf(item, field);
        return value.is_number() ? value.get<double>() : 0;
    }

    // A `std::list` leaves its elements in place as more are added, so the spans handed out
    // earlier stay valid.
    std::list<std::vector<LayoutItem>> lists_;
};

} // namespace

bool LayoutGroup::loadObject(std::string_view layoutName, const LoadOptions& options) {
    const auto file = file_get_contents(fmt::format("{}z__{}.json", options.filePath, layoutName));
    const JsonValue document = JsonValue::decode(file.value_or(""));
    const Json& data = fieldOf(*document, "data");
    if (!data.is_structured()) {
        ui.platform.console.print("... ERROR LOAD OBJECT_MAP: {}", layoutName);
        return false;
    }
    // The layout's own name goes before the general "map", and the first that is an object or
    // array decides, even if it has no variant for the screen. The temporary `JsonLayout` lives
    // until the load returns, so nothing that is built may hold on to its items.
    for (const std::string_view root : {layoutName, std::string_view("map")})
        if (fieldOf(data, root).is_structured())
            return loadObject(JsonLayout(data, root).view, options);
    ui.platform.console.print(" ERROR .PSD map file, later {} not found", layoutName);
    return false;
}

std::optional<std::string> LayoutGroup::file_get_contents(std::string_view fileName,
                                                          std::optional<Folder> folder) const {
    // Without `folder` both places pass the test and are tried in this order. With it, only the
    // place equal to it is read.
    for (const Folder place : {Folder::resources, Folder::documents})
        if (folder.value_or(place) == place)
            if (FileContent file = ui.platform.files.read(place, fileName))
                return std::move(file.bytes);
    ui.platform.console.print("ERROR: File {} not found.", fileName);
    return std::nullopt;
}

bool LayoutGroup::file_put_contents(std::string_view fileName, std::string_view contents) const {
    return ui.platform.files.write(fileName, contents);
}

JsonValue LayoutGroup::formatJson(const Json& record) const {
    // The braces go in as an argument, so they are printed as they stand and not taken for a
    // placeholder.
    for (const std::string_view line : {"", "", "{}"})
        ui.platform.console.print("{}", line);
    return fieldOf(record, "data");
}

} // namespace zindle
