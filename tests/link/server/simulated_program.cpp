/*
 * Carries out each post of one simulated program run. Post builds the form the server would
 * receive, with the computer name and each field written by ServerValueText. It then asks the
 * test's fate function what the post meets, and either hands the post to the SimulatedServer,
 * holds it there, drops or alters the answer, or throws Killed. Handled is the only way to the
 * server, and it records each accepted booking or registration in madeNow.
 */
#include "simulated_program.h"

#include <cstdlib>
#include <memory>

#include "link/server/server_value.h"
#include "link/server/text_request_store.h"

namespace brinsolate::test {

// No time zone is applied: 90061 seconds is day 1 after 1 January 1970 with 3661 seconds left, so
// it gives 2 January 1970, 01:01:01.
LocalTime LocalTimeAt(long long seconds) {
    return {Date::FromYMD(1970, 1, 1).AddDays(static_cast<int>(seconds / 86400)), int(seconds % 86400 / 3600),
            int(seconds % 3600 / 60), int(seconds % 60), 0};
}

bool Makes(std::string_view path) {
    return path == "/jsphp/mutasidebet.php" || path == "/jsphp/mutasikredit.php" || path == "/jsphp/pelangedit.php";
}

const char* FateName(Fate fate) {
    static const char* const kNames[] = {
        "answered",      "refused", "not sent",        "lost before the server",   "lost after the server",
        "replaced",      "garbled", "held on the way", "killed before the server", "killed after the server",
        "answered short"};
    // The enum's value indexes this table, so the names must stay in Fate's declared order.
    return kNames[static_cast<int>(fate)];
}

ProgramRun::ProgramRun(SimulatedServer& server, KeptSections& registry, std::function<void()> beforeWrite,
                       std::string address, std::function<PostFate(std::string_view)> fate, const int& intent,
                       std::vector<std::int32_t>& madeNow)
    : server_(server),
      address_(std::move(address)),
      fate_(std::move(fate)),
      intent_(intent),
      madeNow_(madeNow),
      sent_(std::make_unique<TextRequestStore>(std::make_unique<MemorySections>(registry, std::move(beforeWrite)))) {}

std::string ProgramRun::Handled(std::string_view path, const PageForm& form) {
    const std::string answer = server_.Handle(path, form, intent_);
    // Only an "Ok:" answer from a booking or registering page counts; atoi reads the digits after
    // "Ok:" up to the ';', so "Ok:7;20240131 09:30;150" adds 7.
    if (Makes(path) && answer.starts_with("Ok:")) madeNow_.push_back(std::atoi(answer.c_str() + 3));
    return answer;
}

HttpAnswer ProgramRun::Post(std::string_view path, PageFields fields) {
    PageForm form{{"computer", computer_}};
    for (const auto& [name, value] : fields) form[std::string(name)] = ServerValueText(value);
    // The fate is chosen before anything reaches the server, so refused, not sent, lost before and
    // killed before leave the server's state untouched.
    const PostFate meets = fate_(path);
    const HttpAnswer lost{HttpOutcome::NoAnswer, "HTTP: The answer did not come in time", 0};
    switch (meets.fate) {
        case Fate::kAnswered: return {HttpOutcome::Answered, Handled(path, form), 200};
        case Fate::kRefused: return {HttpOutcome::Answered, "Not allowed !", 200};
        case Fate::kNotSent: return {HttpOutcome::NotSent, "HTTP: The server could not be reached", 0};
        case Fate::kLostBefore: return lost;
        // The server acts on the post, but the program sees only the timeout.
        case Fate::kLostAfter: Handled(path, form); return lost;
        case Fate::kReplaced: {
            const std::string answer = Handled(path, form);
            if (answer.size() % 3 == 0)
                return {HttpOutcome::Answered, "<html><body>504 Gateway Time-out</body></html>", 504};
            if (answer.size() % 3 == 1) return {HttpOutcome::Answered, "\r\n", 200};
            return {HttpOutcome::Answered, "\nNotice: Undefined index in page.php on line 9\n" + answer, 200};
        }
        case Fate::kGarbled: {
            std::string answer = Handled(path, form);
            // Puts an 'x' right after the id digits, so "Ok:12;..." reads "Ok:12x;..." while the
            // booking stands on the server.
            if (answer.starts_with("Ok:")) answer.insert(answer.find_first_not_of("0123456789", 3), "x");
            return {HttpOutcome::Answered, answer, 200};
        }
        // The form waits in the server until Pass moves its seconds past now plus heldFor; the
        // program meanwhile sees a timeout.
        case Fate::kHeld: server_.Hold(server_.seconds + meets.heldFor, path, form, intent_); return lost;
        case Fate::kKillBefore: throw Killed{};
        case Fate::kKillAfter: Handled(path, form); throw Killed{};
        case Fate::kShort:
            // The history leaves out its newest heldFor bookings, a member search finds nobody,
            // and any other page is answered in full.
            if (path == "/jsphp/mutasilist.php")
                return {HttpOutcome::Answered, server_.History(form, meets.heldFor), 200};
            if (path == "/jsphp/pelangcari.php") return {HttpOutcome::Answered, "{\"records\":0,\"rows\":[]}", 200};
            return {HttpOutcome::Answered, Handled(path, form), 200};
    }
    return {};
}

}  // namespace brinsolate::test
