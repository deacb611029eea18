"""scripts/check-ui-reach on a small source tree of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "check-ui-reach")


class CheckUiReach(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="ui-reach-test-")
        for form in ("TFrmRota", "TFormMain", "TFrameSinal"):
            self.write(f"forms/{form}.ui", "<ui/>")
        self.write("routes/ui/TFrmRota.h", "class TFrmRota;")
        self.write("shell/ui/TFormMain.h", "class TFormMain;")
        self.write("signal/ui/TFrameSinal.h", "class TFrameSinal;")

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def run_tool(self):
        r = subprocess.run([sys.executable, TOOL, self.root], capture_output=True, text=True)
        return r.returncode, [line for line in r.stdout.splitlines() if ": " in line and ":" in line.split(" ")[0]]

    def test_a_form_is_included_only_by_its_own_files(self):
        own = '#include "ui_TFrmRota.h"\n'
        self.write("routes/ui/TFrmRota.cpp", own)
        self.write("routes/ui/TFrmRotaLayout.cpp", own)                       # named after it
        self.write("routes/ui/RouteTools.cpp", own + "void TFrmRota::tool() {}\n")   # defines its members
        self.write("signal/ui/TrendPanel.cpp", '#include "ui_TFrameSinal.h"\n')      # a folder of its own
        self.write("shell/ui/MainRoutes.cpp", '#include "ui_TFormMain.h"\n')
        self.write("tests/ui/tst_rota.cpp", own)                              # tests may
        self.assertEqual(self.run_tool(), (0, []))

        self.write("shell/ui/MainRoutes.cpp", '// the route window\n#include "ui_TFormMain.h"\n' + own)
        self.write("routes/ui/Other.cpp", '#include "ui_TFrmRota.h"\n')       # same folder, not its own
        self.write("routes/ui/RouteTools.h", "// #include \"ui_TFrmRota.h\" in a comment\n")
        code, lines = self.run_tool()
        self.assertEqual(code, 1)
        self.assertEqual([line.split(": ")[0] for line in lines], ["routes/ui/Other.cpp:1", "shell/ui/MainRoutes.cpp:3"])

    def test_a_child_is_looked_up_by_name_only_in_this_object(self):
        allowed = r'''
void A::f(QSpinBox *box, QWidget *panel)
{
    findChild<QAction *>(QStringLiteral("actMSN"));
    this->findChild<QAction *>(name);
    box->findChild<QLineEdit *>();
    panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QToolBar *t : main.findChildren<QToolBar *>()) {}
    // w->findChild<QLineEdit *>("EditRPM") in a comment
    const char *text = "w->findChild<QLineEdit *>(\"EditRPM\")";
}
'''
        self.write("shell/ui/A.cpp", allowed)
        self.assertEqual(self.run_tool(), (0, []))

        self.write("files/ui/B.cpp", '''void B::f()
{
    m_browser->findChild<QAbstractButton *>(QStringLiteral("ChkBoxAnalise"));
    w->frame(t)->findChildren<QTableWidget *>(
        QStringLiteral("TabTendencia"));
    top.findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    top.findChild<QAction *>(Qt::FindDirectChildrenOnly ? "a" : "b");
}
''')
        code, lines = self.run_tool()
        self.assertEqual(code, 1)
        self.assertEqual([line.split(": ")[0] for line in lines], ["files/ui/B.cpp:3", "files/ui/B.cpp:4", "files/ui/B.cpp:6",
                                                                  "files/ui/B.cpp:7"])
        self.assertIn("w->frame(t)", lines[1])


if __name__ == "__main__":
    unittest.main()
