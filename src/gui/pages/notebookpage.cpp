/*
 * A page counts as shown only while it is the current widget of its parent stack.
 */
#include "gui/pages/notebookpage.h"

#include <QStackedWidget>

namespace ashtally {

bool NotebookPage::IsShown() const {
    const auto* notebook = qobject_cast<const QStackedWidget*>(parentWidget());
    return notebook != nullptr && notebook->currentWidget() == this;
}

} // namespace ashtally
