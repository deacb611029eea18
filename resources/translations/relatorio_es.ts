<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a pasta é somente leitura</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>erro de leitura ou escrita no disco</source>
        <translation>error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>nome longo demais</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>o disco não aceitou os dados</source>
        <translation>el disco no aceptó los datos</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a gravação na pasta %1: %2</source>
        <translation>No fue posible confirmar la grabación en la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>GridPrinter</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>GridXlsx</name>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>No se pudo grabar el archivo %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>Arquivo danificado (mais de %1 níveis de listas e objetos)</source>
        <translation>Archivo dañado (más de %1 niveles de listas y objetos)</translation>
    </message>
    <message>
        <source>Arquivo danificado: o arquivo está vazio</source>
        <translation>Archivo dañado: el archivo está vacío</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido na linha %1, coluna %2</source>
        <translation>Archivo dañado: contenido no válido en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido</source>
        <translation>Archivo dañado: contenido no válido</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>O arquivo %1 está danificado e não foi lido: %2</source>
        <translation>El archivo %1 está dañado y no fue leído: %2</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo %1 para %2: %3</source>
        <translation>No se pudo copiar el archivo %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>Report::BarCodeEditor</name>
    <message>
        <source>Código de barras: %1</source>
        <translation>Código de barras: %1</translation>
    </message>
    <message>
        <source>Mostrar o texto</source>
        <translation>Mostrar el texto</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>Report::CheckBoxEditor</name>
    <message>
        <source>Caixa de seleção: %1</source>
        <translation>Casilla de verificación: %1</translation>
    </message>
    <message>
        <source>Marcada</source>
        <translation>Marcada</translation>
    </message>
    <message>
        <source>Cruz</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>Report::DesignerOptionsDialog</name>
    <message>
        <source>Alinhar à grade</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Opciones...</translation>
    </message>
</context>
<context>
    <name>Report::DesignerSheets</name>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Contenido de la ayuda...</translation>
    </message>
    <message>
        <source>O manual não foi encontrado:
%1</source>
        <translation>No se encontró el manual:
%1</translation>
    </message>
</context>
<context>
    <name>Report::DesignerWidget</name>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Tamanho da fonte</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Alinhar texto à esquerda</source>
        <translation>Alinear texto a la izquierda</translation>
    </message>
    <message>
        <source>Centralizar texto</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>Alinhar texto à direita</source>
        <translation>Alinear texto a la derecha</translation>
    </message>
    <message>
        <source>Justificar texto</source>
        <translation>Justificar texto</translation>
    </message>
    <message>
        <source>Texto no topo</source>
        <translation>Texto arriba</translation>
    </message>
    <message>
        <source>Texto no meio</source>
        <translation>Texto en el medio</translation>
    </message>
    <message>
        <source>Texto embaixo</source>
        <translation>Texto abajo</translation>
    </message>
    <message>
        <source>Moldura completa</source>
        <translation>Marco completo</translation>
    </message>
    <message>
        <source>Sem moldura</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>Linha à esquerda</source>
        <translation>Línea izquierda</translation>
    </message>
    <message>
        <source>Linha em cima</source>
        <translation>Línea superior</translation>
    </message>
    <message>
        <source>Linha à direita</source>
        <translation>Línea derecha</translation>
    </message>
    <message>
        <source>Linha embaixo</source>
        <translation>Línea inferior</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Grosor del marco</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Alinhar à esquerda</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Centralizar na horizontal</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Alinhar à direita</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Alinhar ao topo</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Centralizar na vertical</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Alinhar embaixo</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Mesma largura</source>
        <translation>Mismo ancho</translation>
    </message>
    <message>
        <source>Mesma altura</source>
        <translation>Misma altura</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Modelos de relatório (*.fr3)</source>
        <translation>Plantillas de informe (*.fr3)</translation>
    </message>
    <message>
        <source>Texto não encontrado.</source>
        <translation>Texto no encontrado.</translation>
    </message>
    <message>
        <source>Salvar modelo</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>O modelo foi alterado. Deseja salvá-lo?</source>
        <translation>La plantilla fue modificada. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Nome do relatório</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Texto a procurar</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Reemplazar por</translation>
    </message>
    <message numerus="yes">
        <source>%n substituição(ões).</source>
        <translation>
            <numerusform>%n sustitución.</numerusform>
            <numerusform>%n sustituciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Linha horizontal</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>Linha vertical</source>
        <translation>Línea vertical</translation>
    </message>
    <message>
        <source>Linha diagonal</source>
        <translation>Línea diagonal</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Texto rico</source>
        <translation>Texto enriquecido</translation>
    </message>
    <message>
        <source>Caixa de seleção</source>
        <translation>Casilla de verificación</translation>
    </message>
    <message>
        <source>Degradê</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Inspetor de Objetos</source>
        <translation>Inspector de objetos</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Árvore de Dados</source>
        <translation>Árbol de datos</translation>
    </message>
    <message>
        <source>Árvore do Relatório</source>
        <translation>Árbol del informe</translation>
    </message>
    <message>
        <source>Novo...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Novo Relatório</source>
        <translation>Nuevo informe</translation>
    </message>
    <message>
        <source>Nova Página</source>
        <translation>Nueva página</translation>
    </message>
    <message>
        <source>Novo Diálogo</source>
        <translation>Nuevo diálogo</translation>
    </message>
    <message>
        <source>Abrir...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir Página</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Selecionar Tudo</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Agrupar</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Desagrupar</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Localizar Próximo</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Trazer para a Frente</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Enviar para Trás</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Datos...</translation>
    </message>
    <message>
        <source>Variáveis...</source>
        <translation>Variables...</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Paleta de Alinhamento</source>
        <translation>Paleta de alineación</translation>
    </message>
    <message>
        <source>Barras de Ferramentas</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Réguas</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>Excluir Guias</source>
        <translation>Eliminar guías</translation>
    </message>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Contenido de la ayuda...</translation>
    </message>
</context>
<context>
    <name>Report::GradientEditor</name>
    <message>
        <source>Degradê: %1</source>
        <translation>Degradado: %1</translation>
    </message>
    <message>
        <source>De cima para baixo</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Da esquerda para a direita</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cor inicial</source>
        <translation>Color inicial</translation>
    </message>
    <message>
        <source>Cor final</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>Report::MemoEditor</name>
    <message>
        <source>Texto: %1</source>
        <translation>Texto: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Quebra de linha automática</source>
        <translation>Ajuste de línea automático</translation>
    </message>
</context>
<context>
    <name>Report::PageSettingsDialog</name>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Margem esquerda</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Margem superior</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Margem direita</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Margem inferior</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Configurar página...</translation>
    </message>
</context>
<context>
    <name>Report::PictureEditor</name>
    <message>
        <source>Figura: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Carregar...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Esticar</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Centralizar</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Manter proporção</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Carregar figura</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Figuras (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>A área de transferência não tem uma figura.</source>
        <translation>El portapapeles no contiene una imagen.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é uma figura que o programa leia.</source>
        <translation>El archivo %1 no es una imagen que el programa pueda leer.</translation>
    </message>
    <message>
        <source>(sem figura)</source>
        <translation>(sin imagen)</translation>
    </message>
</context>
<context>
    <name>Report::ReportDataDialog</name>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Variáveis que o relatório de balanceamento preenche; a escolhida vai para o texto selecionado.</source>
        <translation>Variables que rellena el informe de equilibrado; la elegida va al texto seleccionado.</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Datos...</translation>
    </message>
</context>
<context>
    <name>Report::ReportPageBar</name>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Report::RichTextEditor</name>
    <message>
        <source>Texto rico: %1</source>
        <translation>Texto enriquecido: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
</context>
<context>
    <name>Report::ShapeEditor</name>
    <message>
        <source>Forma: %1</source>
        <translation>Forma: %1</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>Report::StylesDialog</name>
    <message>
        <source>Adicionar</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Aplicar à seleção</source>
        <translation>Aplicar a la selección</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Color de la fuente</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Grosor del marco</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Estilo%1</source>
        <translation>Estilo%1</translation>
    </message>
    <message>
        <source>Nome do estilo</source>
        <translation>Nombre del estilo</translation>
    </message>
    <message>
        <source>O estilo %1 já existe.</source>
        <translation>El estilo %1 ya existe.</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Inferior</translation>
    </message>
</context>
<context>
    <name>Report::VariablePicker</name>
    <message>
        <source>Inserir variável</source>
        <translation>Insertar variable</translation>
    </message>
    <message>
        <source>Variáveis do relatório</source>
        <translation>Variables del informe</translation>
    </message>
</context>
<context>
    <name>Report::VariablesDialog</name>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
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
        <translation>Tipo de código de barras desconocido: %1</translation>
    </message>
    <message>
        <source>O código de barras não tem texto.</source>
        <translation>El código de barras no tiene texto.</translation>
    </message>
    <message>
        <source>Um EAN-13 tem 12 ou 13 algarismos.</source>
        <translation>Un EAN-13 tiene 12 o 13 dígitos.</translation>
    </message>
    <message>
        <source>O texto do código de barras é longo demais.</source>
        <translation>El texto del código de barras es demasiado largo.</translation>
    </message>
    <message>
        <source>Memória insuficiente para o código de barras.</source>
        <translation>Memoria insuficiente para el código de barras.</translation>
    </message>
    <message>
        <source>O texto &quot;%1&quot; não cabe em um código %2: %3</source>
        <translation>El texto &quot;%1&quot; no cabe en un código %2: %3</translation>
    </message>
    <message>
        <source>O relatório tem %1 códigos de barras; o limite é %2 por relatório.</source>
        <translation>El informe tiene %1 códigos de barras; el límite es %2 por informe.</translation>
    </message>
    <message>
        <source>Código de barras além do limite de %1 por relatório.</source>
        <translation>Código de barras más allá del límite de %1 por informe.</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>A propriedade &quot;%1&quot; não pode ser alterada neste objeto.</source>
        <translation>La propiedad &quot;%1&quot; no se puede cambiar en este objeto.</translation>
    </message>
    <message>
        <source>Valor inválido para &quot;%1&quot;: %2</source>
        <translation>Valor no válido para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O nome %1 já está em uso.</source>
        <translation>El nombre %1 ya está en uso.</translation>
    </message>
    <message>
        <source>Nome inválido: %1 (letras, algarismos e _, sem começar por algarismo)</source>
        <translation>Nombre no válido: %1 (letras, dígitos y _, sin empezar por un dígito)</translation>
    </message>
</context>
<context>
    <name>ReportRender</name>
    <message>
        <source>O relatório não tem páginas.</source>
        <translation>El informe no tiene páginas.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF %1.</source>
        <translation>No fue posible generar el PDF %1.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Modelo de relatório inválido (linha %1): %2</source>
        <translation>Plantilla de informe no válida (línea %1): %2</translation>
    </message>
    <message>
        <source>O arquivo não é um modelo de relatório.</source>
        <translation>El archivo no es una plantilla de informe.</translation>
    </message>
    <message>
        <source>Modelo de relatório com elementos aninhados demais.</source>
        <translation>Plantilla de informe con elementos anidados en exceso.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o modelo de relatório %1: %2</source>
        <translation>No fue posible abrir la plantilla de informe %1: %2</translation>
    </message>
    <message>
        <source>O modelo de relatório %1 é grande demais.</source>
        <translation>La plantilla de informe %1 es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>TfrmGeradorRelatorio</name>
    <message>
        <source>Gerador de Relatório</source>
        <translation>Generador de informes</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Diseñador</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>XlsxExtend</name>
    <message>
        <source>a folha de estilos não pode ser ampliada</source>
        <translation>la hoja de estilos no se puede ampliar</translation>
    </message>
    <message>
        <source>a parte %1 tem XML inválido</source>
        <translation>la parte %1 tiene XML no válido</translation>
    </message>
    <message>
        <source>falta a parte %1</source>
        <translation>falta la parte %1</translation>
    </message>
    <message>
        <source>a parte %1 não está em UTF-8</source>
        <translation>la parte %1 no está en UTF-8</translation>
    </message>
    <message>
        <source>a planilha está no formato OOXML estrito</source>
        <translation>el libro está en formato OOXML estricto</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>el paquete no contiene un libro</translation>
    </message>
    <message>
        <source>a planilha é protegida por senha ou está no formato antigo (.xls)</source>
        <translation>el libro está protegido con contraseña o en el formato antiguo (.xls)</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>paquete demasiado grande</translation>
    </message>
    <message>
        <source>a pasta de trabalho tem um número de folha grande demais</source>
        <translation>el libro tiene un número de hoja demasiado grande</translation>
    </message>
</context>
<context>
    <name>XlsxRead</name>
    <message>
        <source>pacote grande demais</source>
        <translation>paquete demasiado grande</translation>
    </message>
    <message>
        <source>a planilha tem células demais</source>
        <translation>la hoja tiene demasiadas celdas</translation>
    </message>
    <message>
        <source>a planilha tem linhas demais</source>
        <translation>la hoja tiene demasiadas filas</translation>
    </message>
    <message>
        <source>referência de célula inválida</source>
        <translation>referencia de celda inválida</translation>
    </message>
    <message>
        <source>a planilha tem colunas demais</source>
        <translation>la hoja tiene demasiadas columnas</translation>
    </message>
    <message>
        <source>XML inválido (%1)</source>
        <translation>XML inválido (%1)</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>el paquete no tiene libro de trabajo</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; não é uma planilha de valores</source>
        <translation>la hoja &quot;%1&quot; no es una planilla de valores</translation>
    </message>
    <message>
        <source>a pasta de trabalho não tem planilhas</source>
        <translation>el libro de trabajo no tiene hojas</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>Não foi possível gravar a planilha %1: %2</source>
        <translation>No se pudo grabar la hoja de cálculo %1: %2</translation>
    </message>
    <message>
        <source>sem memória</source>
        <translation>sin memoria</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>pacote zip danificado</source>
        <translation>paquete zip dañado</translation>
    </message>
    <message>
        <source>não é um pacote zip</source>
        <translation>no es un paquete zip</translation>
    </message>
    <message>
        <source>pacote zip em várias partes ou ZIP64</source>
        <translation>paquete zip en varias partes o ZIP64</translation>
    </message>
    <message>
        <source>pacote zip cifrado</source>
        <translation>paquete zip cifrado</translation>
    </message>
    <message>
        <source>método de compressão desconhecido</source>
        <translation>método de compresión desconocido</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>paquete demasiado grande</translation>
    </message>
</context>
</TS>
