#pragma once

class OptionHost;

// Dragging across the Big window's profile marks a stretch: the mark follows the pointer, and a box at
// the top left gives the stretch's distance, climbing, average and steepest grade and the time the
// prediction panel's pace gives it. The mark stays after the release; Escape, a new press or a new
// picture clears it. A press without a drag shows the read-out as before.
void AttachBigStretch(OptionHost& host);
