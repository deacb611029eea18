"""scripts/check-host-defaults on a small source tree of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "check-host-defaults")

IFACE = r'''#pragma once
class PanelHost
{
public:
    virtual ~PanelHost() = default;
    virtual int rows() const = 0;
    virtual void refresh() {}
    virtual bool busy(int window,
                      bool strict) const { (void)window; (void)strict; return false; }
    // Intended default: nothing to tell when no one listens.
    virtual void notify(const QString &) {}
    virtual QString name() const { return m_name; }   // a stored value, not a do-nothing
    virtual QString title() const { return tr("x"); }  // does something
protected:
    QString m_name;
};
'''

WINDOW = r'''#pragma once
#include "common/iface/PanelHost.h"
class MainPanel : public QWidget, public PanelHost
{
    int rows() const override;
    void refresh() override;
%s
};
'''

TEST_HOST = r'''class FakeHost : public PanelHost { int rows() const override { return 1; } };'''


class CheckHostDefaults(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="host-defaults-test-")
        self.write("common/iface/PanelHost.h", IFACE)
        self.write("tests/ui/FakeHost.cpp", TEST_HOST)   # a test's host does not count

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def run_tool(self):
        p = subprocess.run([sys.executable, TOOL, self.root], capture_output=True, text=True)
        return p.returncode, p.stdout

    def test_a_default_the_window_does_not_override_is_reported(self):
        self.write("shell/ui/MainPanel.h", WINDOW % "")
        rc, out = self.run_tool()
        self.assertEqual(rc, 1, out)
        self.assertIn("PanelHost::busy", out)   # a body over several lines
        self.assertIn("MainPanel", out)
        for quiet in ("PanelHost::refresh", "PanelHost::notify", "PanelHost::name", "PanelHost::title",
                      "PanelHost::rows"):
            self.assertNotIn(quiet, out)

    def test_overridden_in_the_window_passes(self):
        self.write("shell/ui/MainPanel.h", WINDOW % "    bool busy(int, bool) const override;")
        rc, out = self.run_tool()
        self.assertEqual(rc, 0, out)

    def test_an_interface_nobody_implements_is_reported(self):
        rc, out = self.run_tool()
        self.assertEqual(rc, 1, out)
        self.assertIn("no class of the program implements PanelHost", out)


if __name__ == "__main__":
    unittest.main()
