// The earlier layout loader: no masks, markers of size, item parameters, physics or choice of resolution.
#pragma once

#include "toolkit/layout/layout_group.hpp"

namespace zindle {

class clsLoader_old : public LayoutGroup {
public:
    /// Its layouts are always 768 units wide.
    explicit clsLoader_old(Ui& services);

    /// False, with nothing built, unless the layout's root bears its name and has a variant for this screen.
    bool loadObject(std::string_view layoutName, const LayoutView& layout, const LoadOptions& options = {});
    /// Removes the pictures and cleans the child layouts. The group and its texts stay.
    void clean();

protected:
    void build(const ChosenVariant& variant, const LoadOptions& options) override;
    void loadObjectByObjectMap(const Item& item) override;
    [[nodiscard]] std::optional<std::string> pictureFile(const std::string& baseName) const override {
        return baseName + ".png";
    }

private:
    void buildImageOfWholeKey(Item item);
    void buildPlainObject(const Item& item);

    std::string layoutName_;
};

} // namespace zindle
