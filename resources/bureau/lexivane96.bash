# Bash completion of lexivane96: its options, and grid files where a grid
# is asked for.
_lexivane96()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --resoudre|--verifier|--fabriquer)
            COMPREPLY=($(compgen -f -X '!*.@(QVK|qvk|QVT|qvt|QVM|qvm)' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
        --mots) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --importer)
            COMPREPLY=($(compgen -f -X '!*.@(png|PNG|jpg|JPG|jpeg|JPEG|pdf|PDF)' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
        --sortie) COMPREPLY=($(compgen -f -X '!*.@(QVK|qvk)' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --image) COMPREPLY=($(compgen -f -X '!*.png' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --pdf) COMPREPLY=($(compgen -f -X '!*.pdf' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --imprimer)
            if [[ $cur != -* ]]; then
                COMPREPLY=($(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur"))
                return
            fi ;;
        --niveau) COMPREPLY=($(compgen -W '1 2 3' -- "$cur")); return ;;
        --enigme|--lignes|--colonnes|--graine|--nom) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--resoudre --mots --toutes-occurrences --sans-doublons --grandes-lettres --vierge
            --image --pdf --imprimer --fabriquer --enigme --lignes --colonnes --niveau --choisir
            --graine --nom --verifier --importer --sortie --help --version' -- "$cur"))
    else
        COMPREPLY=($(compgen -f -X '!*.@(QVK|qvk)' -- "$cur") $(compgen -d -- "$cur"))
    fi
}
complete -o filenames -F _lexivane96 lexivane96
