// Puts the busy windows where the lower layers wait for them: WINMESSAGESHOW
// as the message window of the retried file delete (VOFERASEEX) and
// WINPROCESS behind the index builder's progress. The start-up calls it once.
#pragma once

namespace brinsolate {

void InstallBusyWindows();

}  // namespace brinsolate
