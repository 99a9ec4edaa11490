#pragma once

#include <string>
#include <string_view>

#include "stats/milestone.h"
#include "util/mailhandoff.h"

namespace ashtally {

// The congratulation mail for a buddy's milestone: the milestone's short text as the subject;
// its long text, three line breaks and the Today text as last shown as the body; the buddy's
// e-mail as the recipients, as written; and one picture attached.
MailMessage CongratulationMail(const Milestone& milestone, std::string_view todayText,
                               std::string picture);

} // namespace ashtally
