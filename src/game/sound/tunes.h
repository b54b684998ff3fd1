// The three title tunes. Each plays from its start to its end, or stops as
// soon as a key is waiting (checked before every note and rest); none reads
// the key. The title sequence plays them A, A, C, A, A, B.
#pragma once

void PlayTuneA();   // 6380 ms
void PlayTuneB();   // 7040 ms
void PlayTuneC();   // 12760 ms
