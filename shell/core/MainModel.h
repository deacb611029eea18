#pragma once
// The shared state of the main window, without widgets. TFormMain owns one instance and
// registers it as MainStateView::instance(); the other subsystems read and write it through
// that interface. The instrument link keeps its own state model (shell/core/link); the main
// window copies the identified hardware code and capabilities here when the link reports them.

#include "common/iface/MainState.h"

#include <QObject>
#include <QString>

class MainModel : public QObject, public MainStateView
{
    Q_OBJECT
public:
    explicit MainModel(QObject *parent = nullptr);
    ~MainModel() override;

    // MainStateView
    QString diretorioBase() const override { return DiretorioBase; }
    QString diretorioBaseAlarmes() const override
    {
        return DiretorioBaseAlarmes.trimmed().isEmpty() ? DiretorioBase : DiretorioBaseAlarmes;
    }
    QString nomeConfig() const override { return NomeConfig; }
    void setNomeConfig(const QString &path) override;
    bool mudouConfig() const override { return MudouConfig; }
    void setMudouConfig(bool changed) override { MudouConfig = changed; }
    bool abrindoConfig() const override { return AbrindoConfig; }
    void setAbrindoConfig(bool opening) override { AbrindoConfig = opening; }
    bool stop() const override { return Stop; }
    void setStop(bool stop) override { Stop = stop; }
    const bool *stopFlag() const override { return &Stop; }
    int versaoHardware() const override { return Versao_Hardware; }
    int numeroCanais() const override { return NumeroCanais; }
    bool mede20kHz() const override { return Mede20kHz; }
    bool mede64kLinhas() const override { return Mede64kLinhas; }
    void onCapabilitiesChanged(QObject *context, std::function<void()> f) override;
    int nivelUsuario() const override { return Nivel_Usuario; }
    void setNivelUsuario(int level) override { setUsuario(level, NomeUsuario); }
    QString nomeUsuario() const override { return NomeUsuario; }
    void setUsuario(int level, const QString &name) override;
    void onUsuarioChanged(QObject *context, std::function<void()> f) override;
    QString nomeInspec() const override { return NomeInspec; }
    void setNomeInspec(const QString &path) override { NomeInspec = path; }
    QStringList listaInspec() const override { return ListaInspec; }
    void setListaInspec(const QStringList &files) override { ListaInspec = files; }
    QString enderIniZuno() const override { return EnderIniZuno; }
    QString enderSenha() const override { return EnderSenha; }
    QString enderFigura() const override { return EnderFigura; }
    int channelWindowCount() const override { return m_channelWindows; }
    QString nomeArquivoRota() const override { return NomeArquivoRota; }
    void setNomeArquivoRota(const QString &path) override { NomeArquivoRota = path; }
    QString nomeRota() const override { return NomeRota; }
    void setNomeRota(const QString &path) override { NomeRota = path; }
    int janelaRotaState() const override { return JanelaRotaState; }
    void setJanelaRotaState(int state) override { JanelaRotaState = state; }
    void beginBusy() override;
    void endBusy() override;
    bool busy() const override { return m_busy > 0; }
    bool refazHist() const override { return RefazHist; }
    void setRefazHist(bool running) override { RefazHist = running; }

    void setChannelWindowCount(int count) { m_channelWindows = count; }
    // The collector's identification as reported by the instrument link.
    void setHardware(int versaoHardware, int numeroCanais, bool mede20kHz, bool mede64kLinhas);

    // Fields named as the rest of the program knows them.
    QString DiretorioBase;
    QString DiretorioBaseAlarmes;   // the choice as stored; empty: the base folder (diretorioBaseAlarmes())
    QString NomeConfig;
    bool MudouConfig = false;
    bool AbrindoConfig = false;
    bool Stop = true;
    int Versao_Hardware = 0;
    int NumeroCanais = 8;
    bool Mede20kHz = false;
    bool Mede64kLinhas = false;
    QString NomeArquivoRota;
    QString NomeRota;
    QString NomeInspec;
    int JanelaRotaState = 3;
    int Nivel_Usuario = 0;
    QString NomeUsuario;
    QStringList ListaInspec;
    QString EnderIniZuno;
    QString EnderSenha;
    QString EnderFigura;
    QString DirIniFotos;
    QString DirIniDocs;
    int Bat = 100;
    bool FecharTodas = false;
    bool AbrindoCadastro = false;
    // Set by the machine register when its data changed since the last save.
    bool CadastroAlterado = false;
    // The scheduler's run state (its start button is down).
    bool AgendadorAtivo = false;
    // The file browser's history rebuild is running.
    bool RefazHist = false;

signals:
    void nomeConfigChanged(const QString &path);
    void busyChanged(bool busy);
    // setHardware changed the code or a capability.
    void capabilitiesChanged();
    // setUsuario changed the level or the name.
    void usuarioChanged();

private:
    int m_channelWindows = 0;
    int m_busy = 0;
};
