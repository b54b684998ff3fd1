// The second half of a turn: the targets of the ball under the cursor are
// highlighted in turn; a confirmed one is jumped to.
#pragma once

void SelectTargetAndMove();
