<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>a pasta é somente leitura</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>erro de leitura ou escrita no disco</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>nome longo demais</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>o disco não aceitou os dados</source>
        <translation>the disk did not accept the data</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a gravação na pasta %1: %2</source>
        <translation>Could not confirm the writes in the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>GridPrinter</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>GridXlsx</name>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>Arquivo danificado (mais de %1 níveis de listas e objetos)</source>
        <translation>Damaged file (more than %1 levels of lists and objects)</translation>
    </message>
    <message>
        <source>Arquivo danificado: o arquivo está vazio</source>
        <translation>Damaged file: the file is empty</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido na linha %1, coluna %2</source>
        <translation>Damaged file: invalid content at line %1, column %2</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido</source>
        <translation>Damaged file: invalid content</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>O arquivo %1 está danificado e não foi lido: %2</source>
        <translation>The file %1 is damaged and was not read: %2</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo %1 para %2: %3</source>
        <translation>Could not copy the file %1 to %2: %3</translation>
    </message>
</context>
<context>
    <name>Report::BarCodeEditor</name>
    <message>
        <source>Código de barras: %1</source>
        <translation>Bar code: %1</translation>
    </message>
    <message>
        <source>Mostrar o texto</source>
        <translation>Show the text</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>Report::CheckBoxEditor</name>
    <message>
        <source>Caixa de seleção: %1</source>
        <translation>Check box: %1</translation>
    </message>
    <message>
        <source>Marcada</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Cruz</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Check mark</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
</context>
<context>
    <name>Report::DesignerOptionsDialog</name>
    <message>
        <source>Alinhar à grade</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Options...</translation>
    </message>
</context>
<context>
    <name>Report::DesignerSheets</name>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Help Contents...</translation>
    </message>
    <message>
        <source>O manual não foi encontrado:
%1</source>
        <translation>The manual was not found:
%1</translation>
    </message>
</context>
<context>
    <name>Report::DesignerWidget</name>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Tamanho da fonte</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Alinhar texto à esquerda</source>
        <translation>Align text left</translation>
    </message>
    <message>
        <source>Centralizar texto</source>
        <translation>Centre text</translation>
    </message>
    <message>
        <source>Alinhar texto à direita</source>
        <translation>Align text right</translation>
    </message>
    <message>
        <source>Justificar texto</source>
        <translation>Justify text</translation>
    </message>
    <message>
        <source>Texto no topo</source>
        <translation>Text at the top</translation>
    </message>
    <message>
        <source>Texto no meio</source>
        <translation>Text in the middle</translation>
    </message>
    <message>
        <source>Texto embaixo</source>
        <translation>Text at the bottom</translation>
    </message>
    <message>
        <source>Moldura completa</source>
        <translation>Full frame</translation>
    </message>
    <message>
        <source>Sem moldura</source>
        <translation>No frame</translation>
    </message>
    <message>
        <source>Linha à esquerda</source>
        <translation>Left line</translation>
    </message>
    <message>
        <source>Linha em cima</source>
        <translation>Top line</translation>
    </message>
    <message>
        <source>Linha à direita</source>
        <translation>Right line</translation>
    </message>
    <message>
        <source>Linha embaixo</source>
        <translation>Bottom line</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Alinhar à esquerda</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Centralizar na horizontal</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Alinhar à direita</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Alinhar ao topo</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Centralizar na vertical</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Alinhar embaixo</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Mesma largura</source>
        <translation>Same width</translation>
    </message>
    <message>
        <source>Mesma altura</source>
        <translation>Same height</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Open template</translation>
    </message>
    <message>
        <source>Modelos de relatório (*.fr3)</source>
        <translation>Report templates (*.fr3)</translation>
    </message>
    <message>
        <source>Texto não encontrado.</source>
        <translation>Text not found.</translation>
    </message>
    <message>
        <source>Salvar modelo</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>O modelo foi alterado. Deseja salvá-lo?</source>
        <translation>The template was changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Nome do relatório</source>
        <translation>Report name</translation>
    </message>
    <message>
        <source>Texto a procurar</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Replace with</translation>
    </message>
    <message numerus="yes">
        <source>%n substituição(ões).</source>
        <translation>
            <numerusform>%n replacement.</numerusform>
            <numerusform>%n replacements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Linha horizontal</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>Linha vertical</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>Linha diagonal</source>
        <translation>Diagonal line</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Texto rico</source>
        <translation>Rich text</translation>
    </message>
    <message>
        <source>Caixa de seleção</source>
        <translation>Check box</translation>
    </message>
    <message>
        <source>Degradê</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Bar code</translation>
    </message>
    <message>
        <source>Inspetor de Objetos</source>
        <translation>Object Inspector</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Árvore de Dados</source>
        <translation>Data Tree</translation>
    </message>
    <message>
        <source>Árvore do Relatório</source>
        <translation>Report Tree</translation>
    </message>
    <message>
        <source>Novo...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Novo Relatório</source>
        <translation>New Report</translation>
    </message>
    <message>
        <source>Nova Página</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>Novo Diálogo</source>
        <translation>New Dialog</translation>
    </message>
    <message>
        <source>Abrir...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Page settings...</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir Página</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Selecionar Tudo</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Agrupar</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Desagrupar</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Localizar Próximo</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Trazer para a Frente</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Enviar para Trás</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Data...</translation>
    </message>
    <message>
        <source>Variáveis...</source>
        <translation>Variables...</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Paleta de Alinhamento</source>
        <translation>Alignment Palette</translation>
    </message>
    <message>
        <source>Barras de Ferramentas</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Réguas</source>
        <translation>Rulers</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Excluir Guias</source>
        <translation>Delete Guides</translation>
    </message>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Help Contents...</translation>
    </message>
</context>
<context>
    <name>Report::GradientEditor</name>
    <message>
        <source>Degradê: %1</source>
        <translation>Gradient: %1</translation>
    </message>
    <message>
        <source>De cima para baixo</source>
        <translation>Top to bottom</translation>
    </message>
    <message>
        <source>Da esquerda para a direita</source>
        <translation>Left to right</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Cor inicial</source>
        <translation>Start colour</translation>
    </message>
    <message>
        <source>Cor final</source>
        <translation>End colour</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Direction</translation>
    </message>
</context>
<context>
    <name>Report::MemoEditor</name>
    <message>
        <source>Texto: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>S</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justified</translation>
    </message>
    <message>
        <source>Quebra de linha automática</source>
        <translation>Word wrap</translation>
    </message>
</context>
<context>
    <name>Report::PageSettingsDialog</name>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Margem esquerda</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>Margem superior</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Margem direita</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Margem inferior</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Page settings...</translation>
    </message>
</context>
<context>
    <name>Report::PictureEditor</name>
    <message>
        <source>Figura: %1</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>Carregar...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Esticar</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Centralizar</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Manter proporção</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Carregar figura</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Figuras (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>A área de transferência não tem uma figura.</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é uma figura que o programa leia.</source>
        <translation>The file %1 is not a picture the program can read.</translation>
    </message>
    <message>
        <source>(sem figura)</source>
        <translation>(no picture)</translation>
    </message>
</context>
<context>
    <name>Report::ReportDataDialog</name>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Variáveis que o relatório de balanceamento preenche; a escolhida vai para o texto selecionado.</source>
        <translation>Variables the balance report fills; the chosen one goes into the selected text.</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Data...</translation>
    </message>
</context>
<context>
    <name>Report::ReportPageBar</name>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Report::RichTextEditor</name>
    <message>
        <source>Texto rico: %1</source>
        <translation>Rich text: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>S</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>Report::ShapeEditor</name>
    <message>
        <source>Forma: %1</source>
        <translation>Shape: %1</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Shape</translation>
    </message>
</context>
<context>
    <name>Report::StylesDialog</name>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Aplicar à seleção</source>
        <translation>Apply to the selection</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Estilo%1</source>
        <translation>Style%1</translation>
    </message>
    <message>
        <source>Nome do estilo</source>
        <translation>Style name</translation>
    </message>
    <message>
        <source>O estilo %1 já existe.</source>
        <translation>The style %1 already exists.</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>Report::VariablePicker</name>
    <message>
        <source>Inserir variável</source>
        <translation>Insert variable</translation>
    </message>
    <message>
        <source>Variáveis do relatório</source>
        <translation>Report variables</translation>
    </message>
</context>
<context>
    <name>Report::VariablesDialog</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Variáveis...</source>
        <translation>Variables...</translation>
    </message>
</context>
<context>
    <name>ReportBarCode</name>
    <message>
        <source>Tipo de código de barras desconhecido: %1</source>
        <translation>Unknown bar code type: %1</translation>
    </message>
    <message>
        <source>O código de barras não tem texto.</source>
        <translation>The bar code has no text.</translation>
    </message>
    <message>
        <source>Um EAN-13 tem 12 ou 13 algarismos.</source>
        <translation>An EAN-13 has 12 or 13 digits.</translation>
    </message>
    <message>
        <source>O texto do código de barras é longo demais.</source>
        <translation>The bar code&apos;s text is too long.</translation>
    </message>
    <message>
        <source>Memória insuficiente para o código de barras.</source>
        <translation>Not enough memory for the bar code.</translation>
    </message>
    <message>
        <source>O texto &quot;%1&quot; não cabe em um código %2: %3</source>
        <translation>The text &quot;%1&quot; does not fit a %2 code: %3</translation>
    </message>
    <message>
        <source>O relatório tem %1 códigos de barras; o limite é %2 por relatório.</source>
        <translation>The report has %1 bar codes; the limit is %2 per report.</translation>
    </message>
    <message>
        <source>Código de barras além do limite de %1 por relatório.</source>
        <translation>Bar code beyond the limit of %1 per report.</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>A propriedade &quot;%1&quot; não pode ser alterada neste objeto.</source>
        <translation>The property &quot;%1&quot; cannot be changed on this object.</translation>
    </message>
    <message>
        <source>Valor inválido para &quot;%1&quot;: %2</source>
        <translation>Invalid value for &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O nome %1 já está em uso.</source>
        <translation>The name %1 is already in use.</translation>
    </message>
    <message>
        <source>Nome inválido: %1 (letras, algarismos e _, sem começar por algarismo)</source>
        <translation>Invalid name: %1 (letters, digits and _, not starting with a digit)</translation>
    </message>
</context>
<context>
    <name>ReportRender</name>
    <message>
        <source>O relatório não tem páginas.</source>
        <translation>The report has no pages.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF %1.</source>
        <translation>Could not create the PDF %1.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Modelo de relatório inválido (linha %1): %2</source>
        <translation>Invalid report template (line %1): %2</translation>
    </message>
    <message>
        <source>O arquivo não é um modelo de relatório.</source>
        <translation>The file is not a report template.</translation>
    </message>
    <message>
        <source>Modelo de relatório com elementos aninhados demais.</source>
        <translation>Report template with too deeply nested elements.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o modelo de relatório %1: %2</source>
        <translation>Could not open the report template %1: %2</translation>
    </message>
    <message>
        <source>O modelo de relatório %1 é grande demais.</source>
        <translation>The report template %1 is too large.</translation>
    </message>
</context>
<context>
    <name>TfrmGeradorRelatorio</name>
    <message>
        <source>Gerador de Relatório</source>
        <translation>Report Generator</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>XlsxExtend</name>
    <message>
        <source>a folha de estilos não pode ser ampliada</source>
        <translation>the style sheet cannot be extended</translation>
    </message>
    <message>
        <source>a parte %1 tem XML inválido</source>
        <translation>the part %1 holds invalid XML</translation>
    </message>
    <message>
        <source>falta a parte %1</source>
        <translation>the part %1 is missing</translation>
    </message>
    <message>
        <source>a parte %1 não está em UTF-8</source>
        <translation>the part %1 is not in UTF-8</translation>
    </message>
    <message>
        <source>a planilha está no formato OOXML estrito</source>
        <translation>the workbook is in strict OOXML format</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>the package holds no workbook</translation>
    </message>
    <message>
        <source>a planilha é protegida por senha ou está no formato antigo (.xls)</source>
        <translation>the workbook is password protected or in the old format (.xls)</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>package too large</translation>
    </message>
    <message>
        <source>a pasta de trabalho tem um número de folha grande demais</source>
        <translation>the workbook has a sheet number that is too large</translation>
    </message>
</context>
<context>
    <name>XlsxRead</name>
    <message>
        <source>pacote grande demais</source>
        <translation>package too large</translation>
    </message>
    <message>
        <source>a planilha tem células demais</source>
        <translation>the sheet has too many cells</translation>
    </message>
    <message>
        <source>a planilha tem linhas demais</source>
        <translation>the sheet has too many rows</translation>
    </message>
    <message>
        <source>referência de célula inválida</source>
        <translation>invalid cell reference</translation>
    </message>
    <message>
        <source>a planilha tem colunas demais</source>
        <translation>the sheet has too many columns</translation>
    </message>
    <message>
        <source>XML inválido (%1)</source>
        <translation>invalid XML (%1)</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>the package holds no workbook</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; não é uma planilha de valores</source>
        <translation>the sheet &quot;%1&quot; is not a worksheet of values</translation>
    </message>
    <message>
        <source>a pasta de trabalho não tem planilhas</source>
        <translation>the workbook has no sheets</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>Não foi possível gravar a planilha %1: %2</source>
        <translation>Could not write the spreadsheet %1: %2</translation>
    </message>
    <message>
        <source>sem memória</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>pacote zip danificado</source>
        <translation>damaged zip package</translation>
    </message>
    <message>
        <source>não é um pacote zip</source>
        <translation>not a zip package</translation>
    </message>
    <message>
        <source>pacote zip em várias partes ou ZIP64</source>
        <translation>zip package in several parts or ZIP64</translation>
    </message>
    <message>
        <source>pacote zip cifrado</source>
        <translation>encrypted zip package</translation>
    </message>
    <message>
        <source>método de compressão desconhecido</source>
        <translation>unknown compression method</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>package too large</translation>
    </message>
</context>
</TS>
