#pragma once

#include <array>
#include <string_view>

#include "gui/pages/notebookpage.h"
#include "settings/linkstext.h"

class QLabel;

namespace ashtally {

class LinkLabel;

// Page 3: up to six links built from the links text.
class LinksPage : public NotebookPage {
    Q_OBJECT

public:
    explicit LinksPage(QWidget* parent = nullptr);

    // Shows the links of the links text; the slots it leaves empty are cleared.
    void SetLinks(std::string_view linksText);

private:
    QLabel* Label1;
    std::array<LinkLabel*, kLinkCount> Links{};
};

} // namespace ashtally
