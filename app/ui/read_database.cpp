// Reading the road database at start-up.
#include <QApplication>
#include <QLabel>

#include "app/ui/main_window.h"
#include "app/ui/startup_files.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/wait_cursor.h"
#include "routes/ui/routes_file_flow.h"

StartOutcome RW_form::Read_Database() {
    {
        WaitCursor wait;
        c.Label1->setText(QString(30, ' '));
        c.Label2->setText("Reading database...please wait");
        c.Label1->repaint();
        c.Label2->repaint();
        if (Read_Roads_File(session_, platform_) == LoadOutcome::EndProgram) {
            endProgram();
            return StartOutcome::EndProgram;
        }
        // The routes file is read here: after the roads its routes refer to, before densification.
        if (Read_Routes_file(session_, platform_) == RoutesReadOutcome::EndProgram) {
            endProgram();
            return StartOutcome::EndProgram;
        }
        Calc_Road_Points(session_.roads, platform_.dialogs);
        Get_Area_Centers(session_.roads, platform_.dialogs);
    }
    c.Label2->setText("Select an option");
    return StartOutcome::Running;
}
