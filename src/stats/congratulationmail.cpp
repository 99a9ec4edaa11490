/*
 * Builds a milestone's congratulation mail in one pass: subject and recipients come straight from
 * the milestone, and the body joins its long text to the Today text.
 */
#include "stats/congratulationmail.h"

#include <utility>

namespace ashtally {

MailMessage CongratulationMail(const Milestone& milestone, std::string_view todayText,
                               std::string picture) {
    MailMessage message;
    message.Subject = milestone.ShortText;
    message.Body = milestone.LongText + "\r\n\r\n\r\n";
    message.Body += todayText;
    message.To = milestone.EMail;
    message.Attachments = std::move(picture);
    return message;
}

} // namespace ashtally
