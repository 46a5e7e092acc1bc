#pragma once

class RW_form;

// Connects the options of every part of the program to the main window, before its start-up runs.
void AttachControllers(RW_form& form);
