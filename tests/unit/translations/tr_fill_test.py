"""scripts/tr-fill on a small checkout of its own: the check, the merge of pending files, the exceptions."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "tr-fill")
EMPTY_TS = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="%s" sourcelanguage="pt_BR">\n</TS>\n')

SOURCE = r'''#include <QCoreApplication>
QString a() { return QCoreApplication::translate("Ctx", "&Salvar"); }
QString b() { return QCoreApplication::translate("Ctx", "Linha 1\nLinha 2\tfim \\ barra %1"); }
QString c() { return QCoreApplication::translate("Ctx", "Texto dois"); }
QString d() { return QCoreApplication::translate("Ctx", "OVER"); }
'''


class TrFill(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="tr-fill-test-")
        self.write("shell/ui/Janela.cpp", SOURCE)
        for lang in ("en", "es"):
            self.write("resources/translations/zuno_%s.ts" % lang, EMPTY_TS % lang)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), "rb") as f:
            return f.read()

    def run_tool(self, *args):
        run = subprocess.run([sys.executable, TOOL, "--root", self.root] + list(args),
                             capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 2, run.stderr)
        return run.returncode, run.stdout

    def translation(self, lang, source):
        root = ET.parse(os.path.join(self.root, "resources/translations/zuno_%s.ts" % lang)).getroot()
        for m in root.iter("message"):
            if m.findtext("source") == source:
                t = m.find("translation")
                return t.text or "", t.get("type")
        self.fail("no message " + source)

    def fill_all(self):
        self.write("resources/translations/pending/all.tsv",
                   "Ctx\t&Salvar\t&Save\t&Guardar\n"
                   "Ctx\tLinha 1\\nLinha 2\\tfim \\\\ barra %1\tLine 1\\nLine 2\\tend \\\\ bar %1\t"
                   "Línea 1\\nLínea 2\\tfin \\\\ barra %1\n"
                   "Ctx\tTexto dois\tText two\tTexto dos\n")
        return self.run_tool()

    def test_check_lists_each_missing_text_with_its_place_and_touches_nothing(self):
        before = [self.read("resources/translations/zuno_%s.ts" % lang) for lang in ("en", "es")]
        rc, out = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("Ctx | &Salvar | no en/es | shell/ui/Janela.cpp:2", out)
        self.assertIn("Ctx | Linha 1\\nLinha 2\\tfim \\\\ barra %1 | no en/es", out)
        self.assertIn("Ctx | OVER | no en/es", out)
        after = [self.read("resources/translations/zuno_%s.ts" % lang) for lang in ("en", "es")]
        self.assertEqual(before, after)

    def test_fill_applies_escaped_lines_removes_the_file_and_a_second_run_changes_nothing(self):
        self.write("resources/translations/untranslated.txt", "*\tOVER\n")
        rc, out = self.fill_all()
        self.assertEqual(rc, 0, out)
        self.assertFalse(os.path.exists(os.path.join(self.root, "resources/translations/pending/all.tsv")))
        self.assertEqual(self.translation("en", "Linha 1\nLinha 2\tfim \\ barra %1"),
                         ("Line 1\nLine 2\tend \\ bar %1", None))
        self.assertEqual(self.translation("es", "&Salvar"), ("&Guardar", None))
        self.assertTrue(self.read("resources/translations/zuno_en.ts").startswith(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>'))

        before = [self.read("resources/translations/zuno_%s.ts" % lang) for lang in ("en", "es")]
        self.assertEqual(self.run_tool()[0], 0)
        self.assertEqual(self.run_tool("--check")[0], 0)
        self.assertEqual(before, [self.read("resources/translations/zuno_%s.ts" % lang) for lang in ("en", "es")])

    def test_unmatched_and_conflicting_lines_are_reported_and_kept_while_the_others_apply(self):
        self.write("resources/translations/pending/first.tsv", "Ctx\t&Salvar\t&Save\t&Guardar\n")
        self.run_tool()
        self.write("resources/translations/pending/other.tsv",
                   "Ctx\t&Salvar\t&Store\t&Almacenar\n"          # already translated otherwise
                   "Ctx\tTexto dois \tText two\tTexto dos\n"     # source changed slightly
                   "Outro\tTexto dois\tText two\tTexto dos\n"    # wrong context
                   "Ctx\tsó três campos\tonly three\n"           # malformed
                   "Ctx\tTexto dois\tText two\tTexto dos\n")      # sound
        rc, out = self.run_tool()
        self.assertEqual(rc, 1)
        self.assertIn("other.tsv:1: Ctx | &Salvar: en already reads \"&Save\"; not replaced", out)
        self.assertIn("other.tsv:2: Ctx | Texto dois : not in the sources (nearest text in Ctx: \"Texto dois\")", out)
        self.assertIn("other.tsv:3: Outro | Texto dois: not in the sources (the text exists in context Ctx)", out)
        self.assertIn("other.tsv:4: expected 4 tab-separated fields, found 3", out)
        self.assertTrue(os.path.exists(os.path.join(self.root, "resources/translations/pending/other.tsv")))
        self.assertEqual(self.translation("en", "&Salvar"), ("&Save", None))
        self.assertEqual(self.translation("es", "Texto dois"), ("Texto dos", None))

    def test_listed_texts_may_stay_untranslated_but_never_read_otherwise(self):
        self.write("resources/translations/untranslated.txt", "# state words\n*\tOVER\n")
        self.fill_all()
        self.assertEqual(self.run_tool("--check")[0], 0)
        path = os.path.join(self.root, "resources/translations/zuno_es.ts")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("<source>OVER</source>\n        <translation type=\"unfinished\"></translation>",
                                 "<source>OVER</source>\n        <translation>SOBRE</translation>"))
        rc, out = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("es: Ctx \"OVER\" must stay as it is", out)

    def test_a_helper_whose_context_differs_from_where_lupdate_files_its_texts(self):
        self.write("resources/translations/untranslated.txt", "*\tOVER\n")
        self.fill_all()
        self.write("files/core/Lista.cpp",
                   '#include <QCoreApplication>\n'
                   'namespace { QString tr(const char *t) { return QCoreApplication::translate("Lista", t); } }\n'
                   'namespace ListaIO {\nQString f() { return tr("Lista vazia"); }\n}\n')
        self.write("resources/translations/pending/lista.tsv",
                   "ListaIO\tLista vazia\tEmpty list\tLista vacía\n")
        self.assertEqual(self.run_tool()[0], 0)
        rc, out = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("files/core/Lista.cpp: \"Lista vazia\" is filed under context ListaIO, "
                      "but the file's tr() translates in Lista", out)


if __name__ == "__main__":
    unittest.main()
