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

    def test_spanish_questions_open_with_their_mark(self):
        self.write("resources/translations/untranslated.txt", "*\tOVER\n")
        self.write("shell/ui/Janela.cpp", SOURCE + 'QString e() { return QCoreApplication::translate("Ctx", "Salvar?"); }\n'
                   'QString f() { return QCoreApplication::translate("Ctx", "Nomes com \\"?\\":"); }\n')
        self.fill_all()
        self.write("resources/translations/pending/q.tsv",
                   "Ctx\tSalvar?\tSave?\tGuardar?\n"
                   "Ctx\tNomes com \"?\":\tNames with \"?\":\tNombres con \"?\":\n")
        self.run_tool()
        rc, out = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn('Ctx | "Salvar?": the Spanish question "Guardar?" lacks its opening', out)
        self.assertNotIn("Nombres con", out)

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

    def test_translations_keep_their_placeholders_and_accelerators(self):
        self.write("resources/translations/untranslated.txt", "*\tOVER\n")
        self.fill_all()
        path = os.path.join(self.root, "resources/translations/zuno_es.ts")
        with open(path, encoding="utf-8") as f:
            good = f.read()
        cases = [("<translation>&amp;Guardar</translation>", "<translation>Guardar</translation>",
                  "zuno_es: Ctx \"&Salvar\" reads \"Guardar\": the accelerator (&) is lost"),
                 ("fin \\ barra %1</translation>", "fin \\ barra</translation>",
                  "placeholders %1 become none"),
                 ("<translation>Texto dos</translation>", "<translation>Texto %1 dos</translation>",
                  "zuno_es: Ctx \"Texto dois\" reads \"Texto %1 dos\": placeholders none become %1"),
                 ("<translation>Texto dos</translation>", "<translation>Texto &amp;dos</translation>",
                  "the accelerator (&) is added")]
        for before, after, expected in cases:
            self.assertIn(before, good)
            with open(path, "w", encoding="utf-8") as f:
                f.write(good.replace(before, after))
            rc, out = self.run_tool("--check")
            self.assertEqual(rc, 1, after)
            self.assertIn(expected, out)
        with open(path, "w", encoding="utf-8") as f:
            f.write(good)
        self.assertEqual(self.run_tool("--check")[0], 0)

        # A pending line that would lose them is reported and not applied; "&&" is no accelerator.
        self.write("shell/ui/Outra.cpp", '#include <QCoreApplication>\n'
                   'QString e() { return QCoreApplication::translate("Ctx", "Canal %1 de %2"); }\n'
                   'QString f() { return QCoreApplication::translate("Ctx", "&Abrir"); }\n'
                   'QString g() { return QCoreApplication::translate("Ctx", "Peso && raio"); }\n')
        self.write("resources/translations/pending/markers.tsv",
                   "Ctx\tCanal %1 de %2\tChannel %1\tCanal %1 de %2\n"
                   "Ctx\t&Abrir\tOpen\t&Abrir\n"
                   "Ctx\tPeso && raio\tWeight and radius\tPeso y radio\n")
        rc, out = self.run_tool()
        self.assertEqual(rc, 1)
        self.assertIn("markers.tsv:1: Ctx | Canal %1 de %2: en: placeholders %1 %2 become %1", out)
        self.assertIn("markers.tsv:2: Ctx | &Abrir: en: the accelerator (&) is lost", out)
        self.assertEqual(self.translation("en", "Canal %1 de %2"), ("", "unfinished"))
        self.assertEqual(self.translation("es", "Peso && raio"), ("Peso y radio", None))

    def test_a_catalogue_not_refreshed_is_reported_both_ways(self):
        self.write("resources/translations/untranslated.txt", "*\tOVER\n")
        self.fill_all()
        self.assertEqual(self.run_tool("--check")[0], 0)
        # A listed text needs no translation, yet the catalogue must hold it; a text whose source
        # went away must leave the catalogue.
        self.write("shell/ui/Janela.cpp", SOURCE.replace('"OVER"', '"UNDER"').replace("Texto dois", "Texto 2"))
        self.write("resources/translations/untranslated.txt", "*\tOVER\n*\tUNDER\n")
        rc, out = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("zuno_en lacks Ctx \"UNDER\" (run scripts/tr-fill)", out)
        self.assertIn("zuno_es still holds Ctx \"OVER\", which no source has", out)
        self.assertIn("zuno_en still holds Ctx \"Texto dois\", which no source has", out)
        self.assertIn("Ctx | Texto 2 | no en/es", out)

    def test_each_program_has_its_own_catalogues_and_shares_the_texts_of_both(self):
        self.write("resources/translations/untranslated.txt", "*\tOVER\n")
        self.fill_all()
        self.write("designer/ui/Gerador.cpp", '#include <QCoreApplication>\n'
                   'QString h() { return QCoreApplication::translate("Gerador", "Modelo"); }\n')
        self.write("platform/ui/Comum.cpp", '#include <QCoreApplication>\n'
                   'QString i() { return QCoreApplication::translate("Comum", "Fechar"); }\n'
                   'QString j() { return QCoreApplication::translate("Ctx", "Texto dois"); }\n')
        rc, out = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("Gerador | Modelo | no en/es | designer/ui/Gerador.cpp:2", out)
        self.assertNotIn("zuno_en lacks Gerador", out)
        self.write("resources/translations/pending/both.tsv",
                   "Gerador\tModelo\tTemplate\tPlantilla\n"
                   "Comum\tFechar\tClose\tCerrar\n")
        rc, out = self.run_tool()
        self.assertEqual(rc, 0, out)
        self.assertEqual(self.run_tool("--check")[0], 0)

        def texts(program, lang):
            root = ET.parse(os.path.join(self.root, "resources/translations/%s_%s.ts" % (program, lang))).getroot()
            return {(c.findtext("name"), m.findtext("source")): m.find("translation").text
                    for c in root.iter("context") for m in c.iter("message")}
        zuno, relatorio = texts("zuno", "es"), texts("relatorio", "es")
        # The designer's texts only in its own; the shared folder's in both, filled from one line; a
        # text the main program had translated already is taken over, not asked again.
        self.assertNotIn(("Gerador", "Modelo"), zuno)
        self.assertEqual(relatorio[("Gerador", "Modelo")], "Plantilla")
        self.assertEqual((zuno[("Comum", "Fechar")], relatorio[("Comum", "Fechar")]), ("Cerrar", "Cerrar"))
        self.assertEqual(relatorio[("Ctx", "Texto dois")], "Texto dos")
        self.assertNotIn(("Ctx", "&Salvar"), relatorio)


if __name__ == "__main__":
    unittest.main()
