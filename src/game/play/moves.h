// The move rule applied to the running game: the dead-end check at the
// start of a turn and the targets of the ball under the cursor.
#pragma once

void CountMoves();
void ComputeTargets();
